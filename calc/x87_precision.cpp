/*
 * Switches the x87 unit's rounding precision through one SetPrecision per platform, which changes
 * just the precision bits and returns the ones it replaced. SetX87PrecisionToDouble drops that
 * return value, so its setting stays; ExtendedX87Precision keeps it and puts it back when
 * destroyed, so nested scopes unwind in order.
 */
#include "calc/x87_precision.h"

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
namespace {

#if defined(__i386__) && defined(_WIN32)
unsigned int SetPrecision(unsigned int precision) {
    // With a zero mask _controlfp changes nothing and returns the current word.
    const unsigned int saved = _controlfp(0, 0) & _MCW_PC;
    _controlfp(precision, _MCW_PC);
    return saved;
}
constexpr unsigned int kDoublePrecision = _PC_53;
constexpr unsigned int kExtendedPrecision = _PC_64;
#elif defined(__i386__)
// _FPU_EXTENDED has both precision bits set, so it also serves as the mask of the field.
constexpr unsigned int kPrecisionBits = _FPU_EXTENDED;
unsigned int SetPrecision(unsigned int precision) {
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    const unsigned int current = word;
    word = static_cast<fpu_control_t>((current & ~kPrecisionBits) | precision);
    _FPU_SETCW(word);
    return current & kPrecisionBits;
}
constexpr unsigned int kDoublePrecision = _FPU_DOUBLE;
constexpr unsigned int kExtendedPrecision = _FPU_EXTENDED;
#else
unsigned int SetPrecision(unsigned int) {
    return 0;
}
constexpr unsigned int kDoublePrecision = 0;
constexpr unsigned int kExtendedPrecision = 0;
#endif

} // namespace

void SetX87PrecisionToDouble() {
    SetPrecision(kDoublePrecision);
}

ExtendedX87Precision::ExtendedX87Precision() : saved_(SetPrecision(kExtendedPrecision)) {}

ExtendedX87Precision::~ExtendedX87Precision() {
    SetPrecision(saved_);
}

} // namespace orvante
