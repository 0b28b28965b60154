# The views ship as Qt resource bundles beside the executable, not compiled in: the executable lives in
# bin/ and start-up looks for the bundles in ../Resources (qml/qml.rcc, assets.rcc and one common and one
# per-layout bundle for every view module under qml/).

set(ZQ_RESOURCES_DIR ${CMAKE_BINARY_DIR}/Resources CACHE INTERNAL "Where the view bundles are built")

# zq_add_resource_bundle(<target> OUTPUT <file relative to Resources> ROOT <folder> PREFIX <resource prefix>)
# Every file below ROOT goes into the bundle under PREFIX, keeping its path below ROOT. A folder that does
# not exist (or is empty) gives an empty bundle, which still registers.
function(zq_add_resource_bundle target)
    cmake_parse_arguments(A "" "OUTPUT;ROOT;PREFIX" "" ${ARGN})
    set(files)
    if(EXISTS ${A_ROOT})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${A_ROOT}/*)
    endif()
    string(MAKE_C_IDENTIFIER ${A_OUTPUT} id)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/bundles/${id}.qrc)
    set(content "<RCC>\n  <qresource prefix=\"${A_PREFIX}\">\n")
    foreach(file ${files})
        file(RELATIVE_PATH alias ${A_ROOT} ${file})
        string(APPEND content "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    string(APPEND content "  </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT ${qrc} CONTENT "${content}")
    set(output ${ZQ_RESOURCES_DIR}/${A_OUTPUT})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ZQ_RESOURCES_DIR}/qml
        COMMAND Qt5::rcc -binary ${qrc} -o ${output}
        DEPENDS ${qrc} ${files}
        COMMENT "Bundling ${A_OUTPUT}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    get_filename_component(folder ${A_OUTPUT} DIRECTORY)
    install(FILES ${output} DESTINATION Resources/${folder})
endfunction()
