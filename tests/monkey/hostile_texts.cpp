/*
 * Gathers the texts to paste into one list, built on first use from the reading tables, the
 * overflow tables and a few local rows. The list and the megabyte text are function statics that
 * never change afterwards, so references and pointers to their elements stay valid.
 */
#include "tests/monkey/hostile_texts.h"

#include "tests/support/number_reading_rows.h"

#include <utility>

namespace orvante::monkey {
namespace {

// Beyond the reading rows: texts that are the hostile character alone, and a few more.
std::vector<HostileText> MoreHostileTexts() {
    using namespace std::string_literals;
    // The s suffix keeps the NUL, where a plain literal would convert to an empty string. Some
    // literals are split because a hex escape takes in every hex digit that follows: the 2 after
    // \xD83D would become part of it.
    return {
        {"a lone NUL", u"\0"s},
        {"lone high surrogate", u"\xD800"},
        {"high surrogate between digits", u"1\xD83D"
                                          u"2"},
        {"right-to-left mark then a number", u"\x200F"
                                             u"12"},
        {"right-to-left override", u"\x202E"
                                   u"-3.5"},
        {"non-breaking space between digits", u"1\x00A0"
                                              u"2"},
        {"non-breaking space alone", u"\x00A0"},
        {"blanks, tab and line feed", u" 1 \t2\n3 "},
        {"400 nines", std::u16string(400, u'9')},
        {"zero to the sixth", u"0E6"},
    };
}

} // namespace

const std::vector<HostileText>& HostileTexts() {
    static const std::vector<HostileText> texts = [] {
        std::vector<HostileText> all;
        for (const auto* table : test::kReadingTables)
            for (const test::ReadCase& row : *table)
                all.push_back({row.name, row.text});
        // Texts are picked by index, so a row added or moved in these tables changes what a seed
        // pastes.
        for (const auto* table : test::kOverflowTables)
            for (const test::OverflowCase& row : *table)
                all.push_back({row.name, row.text});
        for (HostileText& text : MoreHostileTexts())
            all.push_back(std::move(text));
        return all;
    }();
    return texts;
}

const HostileText& MegabyteOfDigits() {
    static const HostileText megabyte{"a megabyte of digits", std::u16string(1 << 20, u'7')};
    return megabyte;
}

} // namespace orvante::monkey
