# The same commit gives the same bytes, whatever folder it is built in and whenever: no build
# path in the objects (__FILE__ in asserts and Qt's messages, debug info, moc's includes) and
# no link time in a Windows program. The packages take their file times from
# SOURCE_DATE_EPOCH (cmake/cpack/ClampFileTimes.cmake).
# Release builds only: a debugger on a debug build should still find the sources.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # The build folder may lie inside the source folder; the later map wins there.
    add_compile_options("$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=./>"
                        "$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=./build/>")
endif()
if(MINGW)
    add_link_options("LINKER:--no-insert-timestamp")
endif()
