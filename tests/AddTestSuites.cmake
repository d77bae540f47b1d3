# Run by ctest as it starts (see TestSuites.cmake): lists the cases of the program and adds a test
# for each suite, which runs exactly the listed cases of that suite. Disabled cases are helpers
# that other cases start, and are left out.

# A function, so that nothing of one program's listing is left over for the next.
function(tumbix_add_test_suites)
    if(NOT EXISTS "${program}")
        get_filename_component(name "${program}" NAME)
        add_test("${prefix}${name}_NOT_BUILT" "${program}")
        return()
    endif()
    if(filter)
        set(filter_option "--gtest_filter=${filter}")
    endif()
    execute_process(
        COMMAND ${emulator} "${program}" --gtest_list_tests ${filter_option}
        WORKING_DIRECTORY "${working_directory}"
        OUTPUT_VARIABLE listed
        ERROR_VARIABLE errors
        RESULT_VARIABLE status
        TIMEOUT 60)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Listing the cases of ${program} failed (${status}):\n${listed}${errors}")
    endif()

    string(REPLACE "\n" ";" lines "${listed}")
    set(suites)
    foreach(line IN LISTS lines)
        # A comment names the type or the value of a typed or parameterised case.
        string(REGEX REPLACE " *#.*" "" line "${line}")
        if(line MATCHES "^([^ ].*)\\.$")
            set(suite "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  ([^ ]+)$" AND DEFINED suite)
            set(case "${CMAKE_MATCH_1}")
            if(suite MATCHES "^DISABLED_" OR case MATCHES "^DISABLED_")
                continue()
            endif()
            string(MAKE_C_IDENTIFIER "${suite}" key)
            if(NOT DEFINED cases_${key})
                list(APPEND suites "${suite}")
            endif()
            string(APPEND cases_${key} ":${suite}.${case}")
        endif()
    endforeach()

    foreach(suite IN LISTS suites)
        string(MAKE_C_IDENTIFIER "${suite}" key)
        string(SUBSTRING "${cases_${key}}" 1 -1 cases)
        add_test("${prefix}${suite}" ${emulator} "${program}" "--gtest_filter=${cases}")
        set_tests_properties("${prefix}${suite}" PROPERTIES
            WORKING_DIRECTORY "${working_directory}"
            ENVIRONMENT "${environment}"
            LABELS "${labels}")
        if(timeout)
            set_tests_properties("${prefix}${suite}" PROPERTIES TIMEOUT "${timeout}")
        endif()
        if(cost)
            set_tests_properties("${prefix}${suite}" PROPERTIES COST "${cost}")
        endif()
    endforeach()
endfunction()
tumbix_add_test_suites()
