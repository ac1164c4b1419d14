// A control added to the layout table and forgotten in another table, or in a list the tests
// take their buttons from, fails here, with the name of what is missing.

#include "tests/support/operation_buttons.h"
#include "tests/support/operation_rows.h"
#include "window/frm_calc_layout.h"
#include "window/wiring.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvante {
namespace {

using test::kHousekeepingButtons;
using test::kOperationButtons;

bool IsOperationButton(ControlId id) {
    return std::ranges::any_of(kOperationButtons,
                               [id](const test::OperationButton& b) { return b.button == id; });
}

TEST(ControlTables, EveryPushButtonIsWiredToItsClick) {
    for (const ControlLayout& row : kFrmCalcControls) {
        if (row.kind != ControlKind::PushButton)
            continue;
        EXPECT_NE(FindWiring(row.id, Event::Click), nullptr)
            << row.name << " is a push button with no Click row in kWiring (window/wiring.cpp)";
    }
}

TEST(ControlTables, EveryEventIsWiredOnce) {
    for (const WiringRow& row : kWiring)
        EXPECT_EQ(FindWiring(row.control, row.event), &row)
            << LayoutOf(row.control).name << " has two rows for one event in kWiring";
}

TEST(ControlTables, EveryPushButtonIsAnOperationOrHousekeeping) {
    for (const ControlLayout& row : kFrmCalcControls) {
        if (row.kind != ControlKind::PushButton)
            continue;
        const bool housekeeping =
            std::ranges::find(kHousekeepingButtons, row.id) != kHousekeepingButtons.end();
        EXPECT_TRUE(IsOperationButton(row.id) != housekeeping)
            << row.name
            << " must be in exactly one of kOperationButtons and kHousekeepingButtons "
               "(tests/support/operation_buttons.h)";
    }
    for (const test::OperationButton& operation : kOperationButtons)
        EXPECT_EQ(LayoutOf(operation.button).kind, ControlKind::PushButton)
            << LayoutOf(operation.button).name << " is listed as an operation but is no button";
}

// kSevenAndTwo gives every operation a different result, so a crossed wire shows; the core, the
// Win32 window and the fuzz seeds all run it.
TEST(ControlTables, EveryOperationButtonHasItsRowInTheOperationTable) {
    for (const test::OperationButton& operation : kOperationButtons) {
        const auto rows = std::ranges::count_if(
            test::kSevenAndTwo, [&](const auto& row) { return row.button == operation.button; });
        EXPECT_EQ(rows, 1) << LayoutOf(operation.button).name
                           << " needs one row in kSevenAndTwo (tests/support/operation_rows.h)";
    }
}

} // namespace
} // namespace orvante
