# Builds the Debian package into OUT (emptied first) and checks its control
# fields and its contents.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages ${OUT}/tracauto_*.deb)
if(NOT result EQUAL 0 OR NOT packages)
    message(FATAL_ERROR "cpack built no package:\n${output}")
endif()

execute_process(COMMAND ${DPKG_DEB} --field ${packages} Package Depends Section
    OUTPUT_VARIABLE fields RESULT_VARIABLE result)
foreach(needed "Package: tracauto" "libqt6widgets6" "libqt6printsupport6" "libqt6svg6" "qt6-qpa-plugins"
        "qt6-translations-l10n" "fonts-wine" "fonts-crosextra-carlito" "fonts-liberation" "Section: education")
    string(FIND "${fields}" "${needed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${needed}:\n${fields}")
    endif()
endforeach()

# A maintainer with an address, and a description that goes on past its
# summary in English and in Russian.
execute_process(COMMAND ${DPKG_DEB} --field ${packages} Maintainer Description OUTPUT_VARIABLE fields)
if(NOT fields MATCHES "Maintainer: [^\n<]+ <[^@>]+@[^>]+>\n")
    message(FATAL_ERROR "the package's maintainer has no address:\n${fields}")
endif()
if(NOT fields MATCHES "\n [A-Z][a-z]* [^\n]*\n" OR NOT fields MATCHES "\n Программа [^\n]*\n")
    message(FATAL_ERROR "the package lacks its description in English and in Russian:\n${fields}")
endif()

execute_process(COMMAND ${DPKG_DEB} --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path "./usr/bin/tracauto" "./usr/share/applications/tracauto.desktop"
        "./usr/share/icons/hicolor/scalable/apps/tracauto.svg" "./usr/share/mime/packages/tracauto.xml"
        "./usr/share/man/man1/tracauto.1.gz" "./usr/share/man/ru/man1/tracauto.1.gz"
        "./usr/share/doc/tracauto/copyright" "./usr/share/doc/tracauto/changelog.gz"
        "./usr/share/doc/tracauto/guide.html")
    string(FIND "${contents}" "${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
    endif()
endforeach()
message(STATUS "built ${packages}")
