# Pictures are drawn at build time and built into the program as Qt resources; see docs/artwork.md.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders every sheet (*.py) of `folder` to resources below `prefix`. Whatever links `target`, directly or through
# static libraries, has them. Several folders may add to one target.
function(korvath_artwork target folder prefix)
    if(NOT TARGET ${target})
        # Nothing refers to the resources by symbol, so a linker would drop them from a static library.
        add_library(${target}Objects OBJECT)
        target_link_libraries(${target}Objects PRIVATE Qt6::Core)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}Objects> Qt6::Core)
    endif()

    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB sheets CONFIGURE_DEPENDS ${folder}/*.py)
    foreach(sheet IN LISTS sheets)
        cmake_path(RELATIVE_PATH sheet BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
        cmake_path(REMOVE_EXTENSION name)
        set(output ${PROJECT_BINARY_DIR}/artwork/${name})
        set(bundle ${output}/pictures.rcc)
        add_custom_command(
            OUTPUT ${bundle}
            COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/art/build.py ${sheet} ${output}
                    --prefix ${prefix} --rsvg ${RSVG_CONVERT}
            COMMAND Qt6::rcc --binary --no-compress ${output}/pictures.qrc --output ${bundle}
            DEPENDS ${sheet}
            DEPFILE ${output}/pictures.d
            COMMENT "Drawing ${name}"
            VERBATIM)
        # A compiler cache does not see the bundle that the assembler takes in, and would keep the old pictures.
        add_custom_command(
            OUTPUT ${output}/fingerprint.h
            COMMAND ${CMAKE_COMMAND} -DFILE=${bundle} -DHEADER=${output}/fingerprint.h
                    -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Fingerprint.cmake
            DEPENDS ${bundle}
            VERBATIM)
        configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Artwork.cpp.in ${output}/pictures.cpp @ONLY)
        set_source_files_properties(${output}/pictures.cpp PROPERTIES OBJECT_DEPENDS ${output}/fingerprint.h)
        target_sources(${target}Objects PRIVATE ${output}/pictures.cpp ${bundle})
    endforeach()
endfunction()
