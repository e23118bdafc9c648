# Gives each file its bare name as its resource name.
function(korvath_flatten_resources)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
endfunction()

# Linking this brings in the QML of every window.
add_library(Layouts INTERFACE)

# Compiles the QML files among `files`, which lie in the resources as /<name>/<file name>, when the program is built,
# so that no start parses or compiles QML and no compiled form can be older than its file. The engine finds them
# through the loader that registers them.
function(korvath_compile_layout name)
    set(compiled "")
    set(paths "")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME file_name)
        if(NOT file_name MATCHES "\\.qml$")
            continue()
        endif()
        set(output ${CMAKE_CURRENT_BINARY_DIR}/compiled/${file_name}.cpp)
        add_custom_command(OUTPUT ${output}
            COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path /${name}/${file_name} -o ${output} ${file}
            DEPENDS Qt6::qmlcachegen ${file}
            VERBATIM)
        list(APPEND compiled ${output})
        list(APPEND paths /${name}/${file_name})
    endforeach()
    # qmlcachegen writes a loader when the output's name ends so.
    set(loader ${CMAKE_CURRENT_BINARY_DIR}/compiled/${name}_qmlcache_loader.cpp)
    add_custom_command(OUTPUT ${loader}
        COMMAND Qt6::qmlcachegen --resource-name qmlcache_${name} -o ${loader} ${paths}
        DEPENDS Qt6::qmlcachegen
        VERBATIM)
    # Nothing refers to the loader by symbol, so a linker would drop it from a static library.
    add_library(${name}Compiled OBJECT ${compiled} ${loader})
    target_link_libraries(${name}Compiled PRIVATE Qt6::Qml)
    target_link_libraries(Layouts INTERFACE $<TARGET_OBJECTS:${name}Compiled> Qt6::Qml)
endfunction()

# Builds the QML files of the current folder, and any further ones given, in as qrc:/<folder name>/. A file that
# says so is a singleton. A test runs qmllint over them.
function(korvath_layout)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    file(GLOB files CONFIGURE_DEPENDS *.qml)
    list(APPEND files ${ARGN})
    set(singletons "")
    foreach(file IN LISTS files)
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            cmake_path(GET file STEM type)
            string(APPEND singletons "singleton ${type} 1.0 ${type}.qml\n")
        endif()
    endforeach()
    if(singletons)
        file(CONFIGURE OUTPUT qmldir CONTENT "${singletons}")
        list(APPEND files ${CMAKE_CURRENT_BINARY_DIR}/qmldir)
    endif()
    korvath_flatten_resources(${files})

    add_library(${name}Layout STATIC)
    set_target_properties(${name}Layout PROPERTIES LINKER_LANGUAGE CXX)
    target_sources(${name}Layout PRIVATE ${PROJECT_SOURCE_DIR}/UILibrary/Library.h)
    target_link_libraries(${name}Layout PUBLIC UILibrary)
    # The engine takes the compiled form below, so the date of a file in the resources plays no part.
    qt_add_resources(${name}Layout ${name}Layout PREFIX /${name} OPTIONS --format-version 1 FILES ${files})
    target_link_libraries(Layouts INTERFACE ${name}Layout)
    korvath_compile_layout(${name} ${files})

    add_test(NAME QmlLint.${name}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/lint-qml $<TARGET_FILE:Qt6::qmllint> ${PROJECT_BINARY_DIR}/qml ${files})
endfunction()

# The layout of an edition window: the edition's own files, and beside them those of UILibrary/layout, which thereby
# find the edition's Theme and style classes by name. An edition's file replaces a shared one of the same name.
# EDITORS adds the editors' blocks, which need style classes that the other editions do not have.
function(korvath_edition_layout)
    file(GLOB shared CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/UILibrary/layout/*.qml)
    if(EDITORS IN_LIST ARGN)
        file(GLOB editors CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/UILibrary/layout/editors/*.qml)
        list(APPEND shared ${editors})
    endif()
    file(GLOB own RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(name IN LISTS own)
        list(FILTER shared EXCLUDE REGEX "/${name}$")
    endforeach()
    korvath_layout(${shared})
endfunction()
