// The monkey's checks must be seen to fail: each row is one event's log, right or broken.

#include "tests/monkey/invariant_checker.h"
#include "tests/support/row_name.h"
#include "window/report_failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace orvante::monkey {
namespace {

// Rows print as their names.
using test::PrintTo;

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The control is only a filler, since the replay reads nothing but the text of a message step.
LoggedStep Message(std::u16string_view text) {
    return {Step::MessageShown, ControlId::txtNum2, std::u16string(text)};
}
// The text is the box's whole new content, not the part that was typed, because the replay stores
// it as it is.
LoggedStep Changed(ControlId box, std::u16string_view text) {
    return {Step::TextChanged, box, std::u16string(text)};
}
// Must come before the changes its handler makes: the replay saves the boxes at this step and
// works out the operation from them.
LoggedStep Pressed(ControlId button) {
    return {Step::Pressed, button, {}};
}
// Comes after the handler's changes and messages, since this step settles whatever is still
// pending.
LoggedStep Clicked(ControlId button) {
    return {Step::Clicked, button, {}};
}

// The boxes and the log are written separately, so a row can make them disagree; that is how an
// unlogged change is set up.
struct EventRow {
    const char* name;
    Boxes before;
    EventLog log;
    Boxes after;
    const char* violation; // a part of a report expected, or nullptr when all hold
};

class CheckEventTest : public ::testing::TestWithParam<EventRow> {};

// A right row must give no report at all. A broken one needs only one report containing its text,
// because a single fault can break several rules: when cmdDiv empties txtNum1, both that change
// and the boxes left at the click are reported.
TEST_P(CheckEventTest, ReportsTheBrokenInvariant) {
    const EventRow& row = GetParam();
    // The separator is fixed here, so the rows can expect "3.5" whatever the locale.
    const std::vector<std::string> found = CheckEvent(row.before, row.log, row.after, u".");
    if (row.violation == nullptr) {
        EXPECT_THAT(found, IsEmpty());
    } else {
        EXPECT_THAT(found, Contains(HasSubstr(row.violation)));
    }
}

// Taken from FailureMessage so that the logs carry the exact wording the checker compares with.
// The row for the wrong failure also expects this text to begin with "Overflow".
const std::u16string kOverflow(FailureMessage(FailureKind::Overflow));
const std::u16string kDivisionByZero(FailureMessage(FailureKind::DivisionByZero));
// Division can show each outcome the rows need: 7 by 2 gives a result, 5 by 0 fails as a division
// by zero, and two empty boxes, read as zeros, fail as an overflow.
constexpr auto kDiv = ControlId::cmdDiv;
constexpr auto kClear = ControlId::cmdClear;
constexpr auto kNum1 = ControlId::txtNum1;
constexpr auto kNum2 = ControlId::txtNum2;
constexpr auto kResult = ControlId::txtResult;

// Messages stand before the txtNum2 change that owes them, as the window logs them. In the full
// Clear row txtNum1 is already empty when txtNum2 empties, so both read as zero and "error" is
// due; had txtNum2 gone first, beside "1", nothing would be owed. With "3" in txtNum1, a typed "0"
// owes nothing either, so the "error" there is the fault. Most faults have a right row close by,
// which shows that the checker objects to the fault and not to the whole kind of event.
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckEventTest,
    ::testing::Values(
        EventRow{"DivisionWritesTheCoresQuotient",
                 {u"7", u"2", u""},
                 {Pressed(kDiv), Changed(kResult, u"3.5"), Clicked(kDiv)},
                 {u"7", u"2", u"3.5"},
                 nullptr},
        EventRow{"AWrongQuotientIsCaught",
                 {u"7", u"2", u""},
                 {Pressed(kDiv), Changed(kResult, u"3.4"), Clicked(kDiv)},
                 {u"7", u"2", u"3.4"},
                 "owed txtResult=\"3.5\""},
        EventRow{"AnUnchangedResultNeedsNoChange",
                 {u"7", u"2", u"3.5"},
                 {Pressed(kDiv), Clicked(kDiv)},
                 {u"7", u"2", u"3.5"},
                 nullptr},
        EventRow{"DivisionByZeroKeepsTheResult",
                 {u"5", u"0", u"9"},
                 {Pressed(kDiv), Message(kDivisionByZero), Clicked(kDiv)},
                 {u"5", u"0", u"9"},
                 nullptr},
        EventRow{"AFailedOperationThatWroteIsCaught",
                 {u"5", u"0", u"9"},
                 {Pressed(kDiv), Changed(kResult, u"0"), Message(kDivisionByZero), Clicked(kDiv)},
                 {u"5", u"0", u"0"},
                 "failed but left"},
        EventRow{"TheWrongFailureIsCaught",
                 {u"", u"", u""},
                 {Pressed(kDiv), Message(kDivisionByZero), Clicked(kDiv)},
                 {u"", u"", u""},
                 "owed [\"Overflow"},
        EventRow{"AnOperationChangingAnEntryBoxIsCaught",
                 {u"7", u"2", u""},
                 {Pressed(kDiv), Changed(kNum1, u""), Changed(kResult, u"0"), Clicked(kDiv)},
                 {u"", u"2", u"0"},
                 "cmdDiv changed txtNum1"},
        EventRow{"ZeroTypedAtStartUpShowsError",
                 {u"", u"", u""},
                 {Message(u"error"), Changed(kNum2, u"0")},
                 {u"", u"0", u""},
                 nullptr},
        EventRow{"AMissingErrorIsCaught",
                 {u"", u"", u""},
                 {Changed(kNum2, u"0")},
                 {u"", u"0", u""},
                 "owed [\"error\"]"},
        EventRow{"AnErrorWhereNoneIsOwedIsCaught",
                 {u"3", u"", u""},
                 {Message(u"error"), Changed(kNum2, u"0")},
                 {u"3", u"0", u""},
                 "owed []"},
        EventRow{"OverflowTypedIntoTheSecondBox",
                 {u"", u"1E99", u"1"},
                 {Message(kOverflow), Changed(kNum2, u"1E999")},
                 {u"", u"1E999", u"1"},
                 nullptr},
        EventRow{"ClearShowsErrorInTheMiddle",
                 {u"1", u"2", u"3"},
                 {Pressed(kClear), Changed(kResult, u""), Changed(kNum1, u""), Message(u"error"),
                  Changed(kNum2, u""), Clicked(kClear)},
                 {u"", u"", u""},
                 nullptr},
        EventRow{"AClearThatLeavesTextIsCaught",
                 {u"1", u"2", u"3"},
                 {Pressed(kClear), Changed(kResult, u""), Clicked(kClear)},
                 {u"1", u"2", u""},
                 "Clear left"},
        EventRow{"AnUnknownMessageIsCaught",
                 {u"1", u"", u""},
                 {Message(u"boom"), Changed(kNum2, u"2")},
                 {u"1", u"2", u""},
                 "unknown message \"boom\""},
        EventRow{"TheResultChangedByTypingIsCaught",
                 {u"", u"", u""},
                 {Changed(kResult, u"5")},
                 {u"", u"", u"5"},
                 "outside an operation or Clear"},
        EventRow{"AMessageWithNoCauseIsCaught",
                 {u"", u"", u""},
                 {Message(u"error")},
                 {u"", u"", u""},
                 "no change or operation"},
        EventRow{
            "AnUnloggedChangeIsCaught", {u"", u"", u""}, {}, {u"4", u"", u""}, "changed unseen"}),
    test::RowName{});

} // namespace
} // namespace orvante::monkey
