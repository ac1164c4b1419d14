#include "tests/power/reference_power.h"

#include <cmath>
#include <mpfr.h>

namespace orvante::test {
namespace {

// MPFR's way of computing in IEEE double: 53 bits, the double's exponent range in MPFR's
// convention (significands in [1/2, 1)), then mpfr_subnormalize to round once more, without
// double rounding, to the coarser grid of the subnormals. The caller's range comes back after.
class DoubleExponentRange {
public:
    DoubleExponentRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
    }
    ~DoubleExponentRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    DoubleExponentRange(const DoubleExponentRange&) = delete;
    DoubleExponentRange& operator=(const DoubleExponentRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

class Number {
public:
    Number() { mpfr_init2(value_, 53); }
    ~Number() { mpfr_clear(value_); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

} // namespace

PowerOutcome ReferencePower(double x, double y) {
    if (x == 0 && y < 0)
        return FailureKind::DivisionByZero;
    if (x < 0 && std::trunc(y) != y)
        return FailureKind::InvalidArgument;

    const DoubleExponentRange range;
    Number base, exponent, power;
    // Exact: every finite double, subnormals too, lies in the range just set.
    mpfr_set_d(base.get(), x, MPFR_RNDN);
    mpfr_set_d(exponent.get(), y, MPFR_RNDN);
    const int ternary = mpfr_pow(power.get(), base.get(), exponent.get(), MPFR_RNDN);
    mpfr_subnormalize(power.get(), ternary, MPFR_RNDN);
    if (mpfr_inf_p(power.get()))
        return FailureKind::Overflow;
    return mpfr_get_d(power.get(), MPFR_RNDN);
}

} // namespace orvante::test
