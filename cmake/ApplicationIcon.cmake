# The application's icon, made from the one picture in packaging/icon, the same bytes on every
# build: the .ico for ORVANTE.exe and, where asked, the PNGs a Linux desktop takes.
#   orvante_generate_icon(ICO <path> [PNG_DIR <dir> PNGS <variable>])
function(orvante_generate_icon)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "ICO;PNG_DIR;PNGS" "")
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(source_dir "${PROJECT_SOURCE_DIR}/packaging/icon")
    set(outputs "${arg_ICO}")
    set(png_options "")
    if(arg_PNG_DIR)
        set(pngs "${arg_PNG_DIR}/orvante-16.png" "${arg_PNG_DIR}/orvante-32.png")
        list(APPEND outputs ${pngs})
        set(png_options --png-dir "${arg_PNG_DIR}")
        set(${arg_PNGS} ${pngs} PARENT_SCOPE)
    endif()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND Python3::Interpreter "${source_dir}/make_icon.py" "${source_dir}/orvante-icon.txt"
                --ico "${arg_ICO}" ${png_options}
        DEPENDS "${source_dir}/make_icon.py" "${source_dir}/orvante-icon.txt"
        COMMENT "Generating the application icon"
        VERBATIM)
endfunction()
