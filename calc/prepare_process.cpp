#include "calc/prepare_process.h"

// The only platform-dependent code of the core; on x86-64 it compiles to nothing.

#if defined(__i386__) && !defined(__SSE2_MATH__)
#error "32-bit x86 builds compute with SSE2 (-msse2 -mfpmath=sse); the x87 rounds twice"
#endif
#if defined(__i386__) && defined(_WIN32)
#include <float.h>
#elif defined(__i386__)
#include <fpu_control.h>
#endif

namespace orvante {

// The 32-bit x86 builds compute with SSE2, but the prebuilt runtime libraries still use the x87
// unit: std::from_chars' fast path among them, so the reading of every number typed. The x87
// starts at 64-bit precision and would round there and then again to double; set to 53 bits
// (the rest of its control word left alone), it rounds once, to double, as SSE2 does.
void PrepareProcess() {
#if defined(__i386__) && defined(_WIN32)
    _controlfp(_PC_53, _MCW_PC);
#elif defined(__i386__)
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    word = static_cast<fpu_control_t>((word & ~_FPU_EXTENDED) | _FPU_DOUBLE);
    _FPU_SETCW(word);
#endif
}

} // namespace orvante
