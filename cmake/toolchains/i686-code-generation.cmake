# Shared by both 32-bit x86 toolchains, so the i686 Linux tests run the code the 32-bit Windows
# program runs. SSE2 instead of the x87 default, so each operation rounds once, to double; every
# x86 processor that runs a supported Windows has SSE2.
string(APPEND CMAKE_C_FLAGS_INIT " -msse2 -mfpmath=sse")
string(APPEND CMAKE_CXX_FLAGS_INIT " -msse2 -mfpmath=sse")
