# lintian on the Debian package the package test built: no error and no
# warning. Skipped, with the reason, where lintian is not installed
# (./test installs it).
find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message("lintian is not installed: the package is not checked")
    return()
endif()
file(GLOB packages ${OUT}/tracauto_*.deb)
if(NOT packages)
    message(FATAL_ERROR "no package in ${OUT}: the package test builds it")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-level ">=warning" ${packages}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian ${packages}:\n${output}")
endif()
message(STATUS "lintian ${packages}: no error, no warning\n${output}")
