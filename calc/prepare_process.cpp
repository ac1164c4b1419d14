#include "calc/prepare_process.h"

// The only platform-dependent code of the core.

#if defined(__i386__) && !defined(__SSE2_MATH__)
#error "32-bit x86 builds compute with SSE2 (-msse2 -mfpmath=sse); the x87 rounds twice"
#endif
#include <cfenv>
#if defined(__SSE2__)
#include <xmmintrin.h>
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
//
// Every build computes in the default floating-point environment: rounding to nearest, and
// subnormals kept (flush-to-zero would round tiny results to 0, denormals-are-zero would read
// subnormal numbers as 0; Power's smallest bases and results among them). A process starts
// so, as no build uses -ffast-math; it is set here again all the same.
void PrepareProcess() {
    std::fesetround(FE_TONEAREST);
#if defined(__SSE2__)
    constexpr unsigned kFlushToZero = 0x8000;
    constexpr unsigned kDenormalsAreZero = 0x0040;
    _mm_setcsr(_mm_getcsr() & ~(kFlushToZero | kDenormalsAreZero));
#endif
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
