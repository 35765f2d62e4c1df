# rekora_add_translations(<target> DIR <dir> NAMES <catalogue>...)
#
# Every area keeps its own translation sources as <dir>/<area>/<catalogue>.ts, so
# areas never edit one another's files. Each catalogue is compiled from all of its
# area files into one <catalogue>.qm and compiled into <target> under ":/ts/".
function(rekora_add_translations target)
    cmake_parse_arguments(ARG "" "DIR" "NAMES" ${ARGN})
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/ts_${target})
    file(MAKE_DIRECTORY ${out_dir})
    set(qrc ${out_dir}/${target}_translations.qrc)
    set(qrc_body "<RCC>\n  <qresource prefix=\"/ts\">\n")
    set(qm_files)
    foreach(name IN LISTS ARG_NAMES)
        file(GLOB ts_files CONFIGURE_DEPENDS ${ARG_DIR}/*/${name}.ts)
        if(NOT ts_files)
            continue()
        endif()
        list(SORT ts_files)
        set(qm ${out_dir}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND Qt5::lrelease -silent ${ts_files} -qm ${qm}
            DEPENDS ${ts_files}
            COMMENT "Compiling catalogue ${name}"
            VERBATIM)
        list(APPEND qm_files ${qm})
        string(APPEND qrc_body "    <file alias=\"${name}.qm\">${qm}</file>\n")
    endforeach()
    string(APPEND qrc_body "  </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT ${qrc} CONTENT "${qrc_body}")
    set(cpp ${out_dir}/qrc_${target}_translations.cpp)
    add_custom_command(OUTPUT ${cpp}
        COMMAND Qt5::rcc --name ${target}_translations -o ${cpp} ${qrc}
        DEPENDS ${qrc} ${qm_files}
        VERBATIM)
    set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
    target_sources(${target} PRIVATE ${cpp})
endfunction()
