# The native build with clang, for the fuzzers (libFuzzer comes only with clang): `clang++`
# where it is installed under that name, else the newest `clang++-N` on the PATH. Debian's
# `clang` package gives `clang++` for whichever clang the release ships, so no preset or list
# needs to name one version.
if(NOT CMAKE_CXX_COMPILER)
    find_program(orvante_clangxx NAMES clang++ NO_CACHE)
    if(NOT orvante_clangxx)
        set(orvante_newest 0)
        string(REPLACE ":" ";" orvante_path_dirs "$ENV{PATH}")
        foreach(dir IN LISTS orvante_path_dirs)
            file(GLOB candidates "${dir}/clang++-[0-9]*")
            foreach(candidate IN LISTS candidates)
                get_filename_component(name "${candidate}" NAME)
                if(name MATCHES "^clang\\+\\+-([0-9]+)$" AND CMAKE_MATCH_1 GREATER orvante_newest)
                    set(orvante_newest "${CMAKE_MATCH_1}")
                    set(orvante_clangxx "${candidate}")
                endif()
            endforeach()
        endforeach()
    endif()
    if(NOT orvante_clangxx)
        message(FATAL_ERROR "No clang++ or clang++-N on the PATH; scripts/checks/60-fuzz.sh "
                            "installs clang")
    endif()
    set(CMAKE_CXX_COMPILER "${orvante_clangxx}")
endif()
