# Every 32-bit x86 build computes with SSE2, whatever its toolchain: the x87 default rounds each
# step to 64 bits and then again to double, and writes other digits than every other build.
# Every x86 processor since about 2003 has SSE2. calc/prepare_process.cpp refuses to compile a
# 32-bit x86 build without it, should these flags ever be lost.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#if !defined(__i386__)
#error "not 32-bit x86"
#endif
int main() { return 0; }
]] ORVANTE_TARGET_IS_X86_32)
if(ORVANTE_TARGET_IS_X86_32)
    add_compile_options(-msse2 -mfpmath=sse)
endif()
