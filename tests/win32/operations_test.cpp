// Each operation's button reaches its own handler and writes its result with the locale's
// decimal separator, leaving the two numbers as they were.

#include "tests/support/operation_rows.h"
#include "tests/support/row_name.h"
#include "tests/support/with_separator.h"
#include "tests/win32/decimal_symbol.h"
#include "tests/win32/frm_calc_fixture.h"

#include <gtest/gtest.h>

namespace orvante::win32::test {
namespace {

// Rows print as their names.
using orvante::test::PrintTo;

using orvante::test::OperationRow;

// The test sets the decimal symbol it expects before the window exists, rather than asking the
// window under test for it.
constexpr wchar_t kSymbol[] = L".";

class PointAsDecimalSymbol {
protected:
    DecimalSymbolSetTo symbol{kSymbol};
};

class Operation : public PointAsDecimalSymbol,
                  public FrmCalcFixture,
                  public ::testing::TestWithParam<OperationRow> {};

TEST_P(Operation, WritesItsResultAndLeavesTheEntriesAlone) {
    const OperationRow& row = GetParam();
    ASSERT_TRUE(symbol.set());
    paste(ControlId::txtNum1, row.num1);
    paste(ControlId::txtNum2, row.num2);
    click(row.button);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)),
              PrintableText(orvante::test::WithSeparator(row.expected, Utf16Text(kSymbol))));
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), PrintableText(row.num1));
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum2)), PrintableText(row.num2));
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Win32OperationsSevenAndTwo, Operation,
                         ::testing::ValuesIn(orvante::test::kSevenAndTwo),
                         orvante::test::RowName{});
INSTANTIATE_TEST_SUITE_P(Win32OperationsEdges, Operation,
                         ::testing::ValuesIn(orvante::test::kOperationEdges),
                         orvante::test::RowName{});

} // namespace
} // namespace orvante::win32::test
