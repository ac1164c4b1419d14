find_program(GZIP gzip REQUIRED)

# Installs FILE gzipped into DESTINATION, as Debian wants its documents and man pages: at the
# highest compression, and with no name or time in the header (-n), so that two builds give
# the same bytes. FILE is configured, so it changes only at configure time, and so does this.
function(orvante_install_gzipped file destination)
    execute_process(COMMAND "${GZIP}" -9nc "${file}" OUTPUT_FILE "${file}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
    install(FILES "${file}.gz" DESTINATION "${destination}")
endfunction()
