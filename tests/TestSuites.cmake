# tumbix_test_suites(TARGET [PREFIX prefix] [FILTER gtest-filter] [TIMEOUT seconds] [COST cost]
#                    [LABELS label...] [ENVIRONMENT var=value...])
#
# One ctest test per GoogleTest suite of a test program, named PREFIX and the suite. The cases are
# read from the program when ctest starts, so that building needs no display, and each suite runs
# its cases in one process: a process per case costs the sanitizer tree more to start than most
# cases take to run. A program with an emulator (CROSSCOMPILING_EMULATOR) is listed and run
# through it. A COST makes ctest start the suites early even in a tree that has never run them.
function(tumbix_test_suites target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;FILTER;TIMEOUT;COST" "LABELS;ENVIRONMENT")
    get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
    string(MAKE_C_IDENTIFIER "${target}_${arg_PREFIX}_${arg_FILTER}" id)
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${id}_suites.cmake)
    file(GENERATE OUTPUT ${listing} CONTENT "\
set(program [==[$<TARGET_FILE:${target}>]==])
set(emulator [==[${emulator}]==])
set(prefix [==[${arg_PREFIX}]==])
set(filter [==[${arg_FILTER}]==])
set(timeout [==[${arg_TIMEOUT}]==])
set(cost [==[${arg_COST}]==])
set(labels [==[${arg_LABELS}]==])
set(environment [==[${arg_ENVIRONMENT}]==])
set(working_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/AddTestSuites.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${listing})
endfunction()
