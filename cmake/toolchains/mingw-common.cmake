# Shared by both MinGW-w64 toolchains; the including file sets orvante_mingw_triple.
# The posix thread model, because the win32 one has no std::mutex, which GoogleTest needs;
# the static link below keeps its winpthread inside the program.
set(CMAKE_C_COMPILER ${orvante_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${orvante_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${orvante_mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${orvante_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program carries its runtime, so it needs no MinGW DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
