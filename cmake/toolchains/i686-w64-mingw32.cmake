# 32-bit Windows with Debian's MinGW-w64: the release build of ORVANTE.exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(orvante_mingw_triple i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake")

# GCC 12 reports a false -Wrestrict inside libstdc++'s std::u16string when it inlines at -O2
# and above for 32-bit targets (GCC bug 105329); the code it points at is the library's own.
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-restrict")
