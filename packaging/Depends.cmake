# Run by CPack once the package's files are staged: sets the Depends field to the packages of the
# libraries that its ELF files link, as dpkg-shlibdeps finds them.

file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(linked)
foreach(file IN LISTS staged)
    if(NOT IS_SYMLINK "${file}")
        file(READ "${file}" magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")
            list(APPEND linked "${file}")
        endif()
    endif()
endforeach()
if(NOT linked)
    message(FATAL_ERROR "Depends.cmake: no ELF file in ${CPACK_TEMPORARY_DIRECTORY}")
endif()

# dpkg-shlibdeps reads debian/control from where it runs; an empty one is enough.
set(work "${CPACK_TEMPORARY_DIRECTORY}/../shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
execute_process(
    COMMAND dpkg-shlibdeps -O ${linked}
    WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE substvars
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${work}")
if(NOT status EQUAL 0 OR NOT substvars MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps failed (${status}):\n${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
