// A control added to the layout table and forgotten in another table, or in a list the tests
// take their buttons from, fails here, with the name of what is missing.

#include "calc/failure.h"
#include "calc/number_text.h"
#include "tests/support/failure_name.h"
#include "tests/support/fake_window.h"
#include "tests/support/formula_outcome.h"
#include "tests/support/operation_buttons.h"
#include "tests/support/operation_failure_rows.h"
#include "tests/support/operation_rows.h"
#include "tests/support/printable_text.h"
#include "window/frm_calc_layout.h"
#include "window/report_failure.h"
#include "window/wiring.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

struct TwipsEdges {
    int left;
    int top;
    int right;
    int bottom;
};

TwipsEdges EdgesOf(const TwipsRect& rect) {
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

// Edges that touch are no overlap. The red lines are no controls: they cross the boxes on
// purpose.
TEST(ControlTables, NoTwoControlsOverlap) {
    for (std::size_t i = 0; i < kFrmCalcControls.size(); ++i) {
        for (std::size_t j = i + 1; j < kFrmCalcControls.size(); ++j) {
            const TwipsEdges a = EdgesOf(kFrmCalcControls[i].bounds);
            const TwipsEdges b = EdgesOf(kFrmCalcControls[j].bounds);
            const bool overlap =
                a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(overlap) << kFrmCalcControls[i].name << " and " << kFrmCalcControls[j].name
                                  << " overlap in kFrmCalcControls (window/frm_calc_layout.h)";
        }
    }
}

TEST(ControlTables, EveryControlAndLineLiesInsideTheClientArea) {
    for (const ControlLayout& row : kFrmCalcControls) {
        const TwipsEdges edges = EdgesOf(row.bounds);
        EXPECT_TRUE(row.bounds.width > 0 && row.bounds.height > 0 && edges.left >= 0 &&
                    edges.top >= 0 && edges.right <= kFrmCalc.clientWidth &&
                    edges.bottom <= kFrmCalc.clientHeight)
            << row.name << " at " << edges.left << "," << edges.top << " to " << edges.right << ","
            << edges.bottom << " twips is not inside the client area of " << kFrmCalc.clientWidth
            << " x " << kFrmCalc.clientHeight << " (window/frm_calc_layout.h)";
    }
    for (const LineLayout& line : kFrmCalcLines) {
        for (const TwipsPoint end : {line.from, line.to})
            EXPECT_TRUE(end.x >= 0 && end.y >= 0 && end.x <= kFrmCalc.clientWidth &&
                        end.y <= kFrmCalc.clientHeight)
                << line.name << " ends at " << end.x << "," << end.y
                << " twips, outside the client area of " << kFrmCalc.clientWidth << " x "
                << kFrmCalc.clientHeight << " (window/frm_calc_layout.h)";
    }
}

// The operation fuzzer (tests/fuzz, clang only) aborts on a button it has no rule for; the
// build reads the buttons of its rules from its switch, so a missing one is named here first.
TEST(ControlTables, EveryOperationButtonHasARuleInTheOperationFuzzer) {
    constexpr std::string_view ruled = ORVANTE_FUZZER_RULE_BUTTONS;
    for (const test::OperationButton& operation : kOperationButtons) {
        const std::string_view name = LayoutOf(operation.button).name;
        const std::string listed = "," + std::string(name) + ",";
        if (("," + std::string(ruled) + ",").find(listed) == std::string::npos)
            ADD_FAILURE()
                << name << " has no rule (case ControlId::" << name
                << ") in the operation fuzzer's Expected (tests/fuzz/operation_fuzzer.cpp)";
    }
}

// The probe numbers: where formulas fail (zeros of both signs, the largest and smallest
// magnitudes, a negative base with a fraction), and small numbers on which the operations all
// give different results.
// clang-format off
constexpr std::array kProbes = {0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.0, -8.0, 10.0, 400.0, -400.0,
                                1E-200, 1E200, 1E308, -1E308, 4.9E-324, 1.7976931348623157E308};
// clang-format on

// How the formula fails as the window reports it: what it throws, or an overflow for a result
// that is no finite number.
std::optional<FailureKind> FailureOf(const test::OperationButton& operation, double a, double b) {
    const test::FormulaOutcome outcome = test::FormulaOutcomeOf(operation.formula, a, b);
    if (const auto* kind = std::get_if<FailureKind>(&outcome))
        return *kind;
    return std::nullopt;
}

bool ReadsInRange(std::u16string_view text) {
    try {
        NumberFromText(text);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// Every way a formula can fail has a row in the failing table, which the core, the Qt and the
// Win32 suites all run: the message it names, and the result and boxes it keeps, are then
// checked in every window. A row only counts when both its boxes read in range, so that the
// formula fails and not the reading. A result that is no finite number fails as an overflow.
TEST(ControlTables, EveryWayAFormulaFailsHasAFailingRow) {
    constexpr std::array kKinds = {FailureKind::Overflow, FailureKind::DivisionByZero,
                                   FailureKind::InvalidArgument};
    for (const test::OperationButton& operation : kOperationButtons) {
        const std::string_view name = LayoutOf(operation.button).name;
        for (const FailureKind kind : kKinds) {
            const auto failsSo = [&](double a, double b) {
                return FailureOf(operation, a, b) == kind;
            };
            const auto a = std::ranges::find_if(kProbes, [&](double x) {
                return std::ranges::any_of(kProbes, [&](double y) { return failsSo(x, y); });
            });
            if (a == kProbes.end())
                continue;
            const double b =
                *std::ranges::find_if(kProbes, [&](double y) { return failsSo(*a, y); });
            const bool hasRow = std::ranges::any_of(
                test::kOperationFailures, [&](const test::OperationFailureCase& row) {
                    return row.button == operation.button && row.kind == kind &&
                           ReadsInRange(row.num1) && ReadsInRange(row.num2);
                });
            if (hasRow)
                continue;
            ADD_FAILURE() << name << "'s formula fails with " << test::FailureName(kind) << " for "
                          << *a << " and " << b
                          << ", and kOperationFailures (tests/support/operation_failure_rows.h) "
                             "has no row where "
                          << name << " fails so with both boxes in range"
                          << (kind == FailureKind::Overflow
                                  ? "; or, if no overflow is meant there, the formula "
                                    "(calc/arithmetic.{h,cpp}) returns a result that is no finite "
                                    "number where it should throw a failure of its own"
                                  : "");
        }
    }
}

// A box text that reads back as exactly the double: the shortest digits that do.
std::u16string BoxText(double value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), end};
}

std::string Described(const test::FormulaOutcome& outcome) {
    if (const auto* kind = std::get_if<FailureKind>(&outcome))
        return "the failure " + std::string(test::FailureName(*kind));
    return "\"" + test::PrintableText(TextFromNumber(std::get<double>(outcome))) + "\"";
}

// What a click on the button shows for the first pair of probes where that is not what its
// formula gives.
std::optional<std::string> FirstMismatch(const test::OperationButton& operation) {
    for (const double a : kProbes) {
        for (const double b : kProbes) {
            test::FakeWindow window(BoxText(a), BoxText(b), u"earlier");
            window.dispatch(operation.button, Event::Click);
            const test::FormulaOutcome outcome = test::FormulaOutcomeOf(operation.formula, a, b);
            std::vector<std::u16string> owed;
            std::u16string result = u"earlier";
            if (const auto* kind = std::get_if<FailureKind>(&outcome))
                owed.emplace_back(FailureMessage(*kind));
            else
                result = TextFromNumber(std::get<double>(outcome));
            const std::vector<std::u16string> shown = window.messages();
            if (shown == owed && window.boxes[ControlId::txtResult] == result)
                continue;
            return "clicked with \"" + test::PrintableText(BoxText(a)) + "\" and \"" +
                   test::PrintableText(BoxText(b)) + "\" shows " +
                   (shown.empty()
                        ? "\"" + test::PrintableText(window.boxes[ControlId::txtResult]) + "\""
                        : "the message \"" + test::PrintableText(shown.front()) + "\"") +
                   ", but its formula in kOperationButtons (tests/support/operation_buttons.h) "
                   "gives " +
                   Described(outcome);
        }
    }
    return std::nullopt;
}

// The monkeys' checker and the fuzzers trust kOperationButtons to pair each button with the
// formula it runs. Each button is clicked here on every pair of probes and must show what its
// formula gives there, so a button listed with another's formula is named.
TEST(ControlTables, EveryOperationButtonShowsWhatItsFormulaGives) {
    for (const test::OperationButton& operation : kOperationButtons) {
        const std::string_view name = LayoutOf(operation.button).name;
        if (const auto mismatch = FirstMismatch(operation))
            ADD_FAILURE() << name << " " << *mismatch << ": the list pairs " << name
                          << " with the wrong formula, or kWiring (window/wiring.cpp) sends its "
                             "click to the wrong handler";
    }
}

} // namespace
} // namespace orvante
