# 32-bit Windows with Debian's MinGW-w64: the release build of ORVANTE.exe. Its programs run
# under the 32-bit Wine, which itself runs under qemu-i386 here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(orvante_mingw_triple i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake")

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine/wine-run.sh;win32")
