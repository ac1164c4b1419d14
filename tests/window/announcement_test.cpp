// What a screen reader is given to speak, beside what the eye sees: each result once, where the
// user is, and nothing for what is not a result.

#include "tests/support/fake_window.h"
#include "tests/support/printable_text.h"
#include "tests/support/row_name.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvante {
namespace {

using test::FakeWindow;
using test::PrintableText;
using test::PrintTo;

struct AnnouncementRow {
    std::string_view name;
    std::u16string num1;
    std::u16string num2;
    std::u16string result;
    std::u16string separator;
    std::vector<ControlId> clicks;
    std::vector<std::u16string> heard;
};

const AnnouncementRow kAnnouncementRows[] = {
    {"EachOperationItsResult",
     u"7",
     u"2",
     u"",
     u".",
     {ControlId::cmdPlus, ControlId::cmdMinus, ControlId::cmdMult, ControlId::cmdDiv,
      ControlId::cmdExp, ControlId::cmdAVG},
     {u"9", u"5", u"14", u"3.5", u"49", u"4.5"}},
    // The box does not change, but the press still has its answer.
    {"TheSameResultAgain",
     u"7",
     u"2",
     u"9",
     u".",
     {ControlId::cmdPlus, ControlId::cmdPlus},
     {u"9", u"9"}},
    {"AsWrittenInTheLocale", u"1", u"2", u"", u",", {ControlId::cmdDiv}, {u"0,5"}},
    {"ZeroIsAResultToo", u"", u"", u"5", u".", {ControlId::cmdMult}, {u"0"}},
    // The message box speaks for a failure; the old result is not news.
    {"NothingForAFailure", u"5", u"0", u"9", u".", {ControlId::cmdDiv}, {}},
    {"ResultThenFailure", u"5", u"0", u"", u".", {ControlId::cmdPlus, ControlId::cmdDiv}, {u"5"}},
    // Emptying the boxes is heard as the Clear button and its "error", not as a result.
    {"NothingForClear", u"7", u"2", u"9", u".", {ControlId::cmdClear}, {}},
    {"NothingForAClickOnTheResult", u"7", u"2", u"9", u".", {ControlId::txtResult}, {}},
};

class Announcements : public ::testing::TestWithParam<AnnouncementRow> {};

TEST_P(Announcements, SpeakEachResultOnceAndNothingElse) {
    const AnnouncementRow& row = GetParam();
    FakeWindow window(row.num1, row.num2, row.result);
    window.separator = row.separator;
    for (const ControlId click : row.clicks)
        window.dispatch(click, Event::Click);
    std::vector<std::string> heard;
    for (const std::u16string& text : window.announcements)
        heard.push_back(PrintableText(text));
    std::vector<std::string> expected;
    for (const std::u16string& text : row.heard)
        expected.push_back(PrintableText(text));
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Announcements, ::testing::ValuesIn(kAnnouncementRows),
                         test::RowName{});

// Typing is heard by the screen reader's own echo; the check on the second box speaks through
// its message box.
TEST(Announcements, NothingWhileTyping) {
    FakeWindow window;
    window.typeKeys(ControlId::txtNum2, u"0");
    window.typeKeys(ControlId::txtNum1, u"12");
    EXPECT_THAT(window.announcements, ::testing::IsEmpty());
    EXPECT_THAT(window.messages(), ::testing::ElementsAre(u"error"));
}

// Only a live box speaks; the layout table says which one is.
TEST(Announcements, OnlyTheResultBoxIsLive) {
    for (const ControlLayout& control : kFrmCalcControls)
        EXPECT_EQ(control.live, control.id == ControlId::txtResult) << control.name;
}

} // namespace
} // namespace orvante
