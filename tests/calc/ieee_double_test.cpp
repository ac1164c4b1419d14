#include "tests/support/operation_writes.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace orvante {
namespace {

using test::OperationRow;
using test::OperationWrites;

// Each row rounds once, to double, on every build; x87 code at its default 64-bit precision
// rounds twice and writes another text (or, for the sum, overflows before the rounding down).
INSTANTIATE_TEST_SUITE_P(
    RoundedOnceToDouble, OperationWrites,
    ::testing::Values(OperationRow{"ExponentReadingMatchesDigits", u"1.0375E26",
                                   u"103750000000000000000000000", ControlId::cmdMinus, u"0"},
                      OperationRow{"Quotient", u"379869720000", u"70.376877", ControlId::cmdDiv,
                                   u"5397649571.74783"},
                      OperationRow{"Product", u"0.92412889", u"5285.9305", ControlId::cmdMult,
                                   u"4884.88108558215"},
                      OperationRow{"SumRoundsDownToTheLargestDouble", u"1.7976931348623157E308",
                                   u"9.9E291", ControlId::cmdPlus, u"1.79769313486232E+308"}),
    test::RowName());

} // namespace
} // namespace orvante
