#include "app/floating_point/double_precision.h"

#if defined(__i386__) && defined(_WIN32)
#include <float.h>
#elif defined(__i386__)
#include <fpu_control.h>
#endif

namespace orvante {

// Our code uses SSE2, but the prebuilt runtime libraries still use x87 (std::from_chars' fast
// path among them), and their results must be rounded once, to double, like ours.
void SetX87PrecisionToDouble() {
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
