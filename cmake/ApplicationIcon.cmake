# The application's icon as PNGs, made from the one picture that ORVANTE.exe's icon comes from.
#   orvante_generate_icon_pngs(<output dir> <variable for the list of PNGs>)
function(orvante_generate_icon_pngs output_dir pngs_variable)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(source_dir "${PROJECT_SOURCE_DIR}/packaging/icon")
    set(pngs "${output_dir}/orvante-16.png" "${output_dir}/orvante-32.png")
    add_custom_command(
        OUTPUT ${pngs}
        COMMAND Python3::Interpreter "${source_dir}/make_icon.py" "${source_dir}/orvante-icon.txt"
                --ico "${output_dir}/orvante.ico" --png-dir "${output_dir}"
        DEPENDS "${source_dir}/make_icon.py" "${source_dir}/orvante-icon.txt"
        COMMENT "Generating the application icon's PNGs")
    set(${pngs_variable} ${pngs} PARENT_SCOPE)
endfunction()
