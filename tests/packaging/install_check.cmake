# Installs the build into PREFIX (emptied first) and checks what landed there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(program ${PREFIX}/bin/tracauto)
set(entry ${PREFIX}/share/applications/tracauto.desktop)
set(icon ${PREFIX}/share/icons/hicolor/scalable/apps/tracauto.svg)
set(mime ${PREFIX}/share/mime/packages/tracauto.xml)
set(manual ${PREFIX}/share/man/man1/tracauto.1.gz)
set(manualRu ${PREFIX}/share/man/ru/man1/tracauto.1.gz)
set(docs ${PREFIX}/share/doc/tracauto)
foreach(path ${program} ${entry} ${icon} ${mime} ${manual} ${manualRu} ${docs}/guide.html ${docs}/copyright
        ${docs}/changelog.gz)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "not installed: ${path}\n${output}")
    endif()
endforeach()
if(IS_DIRECTORY ${program})
    message(FATAL_ERROR "not a program: ${program}")
endif()
execute_process(COMMAND test -x ${program} RESULT_VARIABLE notExecutable)
if(notExecutable)
    message(FATAL_ERROR "not executable: ${program}")
endif()

# The entry starts the installed program under the main window's title and
# finds the icon by its name. Lines are matched whole, between line feeds.
file(READ ${entry} text)
set(text "\n${text}\n")
foreach(line
        "\\[Desktop Entry\\]"
        "Type=Application"
        "Name=Курсовая работа по тракторам и автомобилям"
        "Comment=[A-Za-z][^\n]+"
        "Comment\\[ru\\]=[^\n]+"
        "Categories=([^\n]*;)?Education;[^\n]*"
        "Exec=tracauto %f"
        "Icon=tracauto"
        "Terminal=false"
        "MimeType=([^\n]*;)?application/x-tracauto-variant;[^\n]*")
    if(NOT text MATCHES "\n${line}\n")
        message(FATAL_ERROR "the desktop entry lacks a line ${line}")
    endif()
endforeach()

# A variant file is of the program's type by its name, and by its first line
# whatever its name: the desktop's own database says so.
file(READ ${mime} xml)
foreach(part "type=\"application/x-tracauto-variant\"" "pattern=\"\\*\\.tav\"" "value=\"# tracauto:\"")
    if(NOT xml MATCHES "${part}")
        message(FATAL_ERROR "the MIME type lacks ${part}")
    endif()
endforeach()
if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${PREFIX}/share/mime
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(READ ${PREFIX}/share/mime/globs2 globs)
    if(NOT result EQUAL 0 OR NOT globs MATCHES ":application/x-tracauto-variant:\\*\\.tav\n"
            OR NOT EXISTS ${PREFIX}/share/mime/application/x-tracauto-variant.xml)
        message(FATAL_ERROR "the MIME database does not take the type:\n${output}\n${globs}")
    endif()
endif()

# man finds both pages of the prefix, the Russian one by its language.
if(MAN)
    foreach(language en ru)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH=${PREFIX}/share/man
                ${MAN} -L ${language} -P cat tracauto
            RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE output)
        set(name "NAME")
        if(language STREQUAL ru)
            set(name "ИМЯ")
        endif()
        if(NOT result EQUAL 0 OR NOT page MATCHES "\n${name}\n +tracauto ")
            message(FATAL_ERROR "man -L ${language} tracauto does not show the page:\n${output}\n${page}")
        endif()
    endforeach()
endif()

file(READ ${icon} svg LIMIT 2000)
if(NOT svg MATCHES "<svg[^>]*xmlns=\"http://www.w3.org/2000/svg\"")
    message(FATAL_ERROR "the icon is not an SVG image")
endif()
message(STATUS "installed: ${program}, ${entry}, ${icon}, ${mime}")
