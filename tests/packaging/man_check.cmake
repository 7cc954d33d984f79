# man renders both manual pages of the build without a warning from groff
# (what lintian looks for too), and each page tells every calculation.
foreach(page ${PAGES})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 ${MAN} --warnings -l ${page}
        RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "man --warnings -l ${page}:\n${warnings}")
    endif()
    foreach(report thermal automobile dynamics speed tractor)
        if(NOT text MATCHES "\n   ${report} ")
            message(FATAL_ERROR "${page} does not tell --report ${report}:\n${text}")
        endif()
    endforeach()
    message(STATUS "${page}: no warnings")
endforeach()
