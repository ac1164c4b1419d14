#include "tests/monkey/hostile_texts.h"

namespace orvante::monkey {

const std::vector<HostileText>& HostileTexts() {
    using namespace std::string_literals;
    static const std::vector<HostileText> texts{
        {"empty", u""},
        {"a lone NUL", u"\0"s},
        {"NUL between digits", u"12\0"
                               u"34"s},
        {"NUL before digits", u"\0"
                              u"5"s},
        {"lone high surrogate", u"\xD800"},
        {"lone low surrogate then a digit", u"\xDC00"
                                            u"5"},
        {"high surrogate between digits", u"1\xD83D"
                                          u"2"},
        {"right-to-left mark then a number", u"\x200F"
                                             u"12"},
        {"right-to-left override", u"\x202E"
                                   u"-3.5"},
        {"non-breaking space between digits", u"1\x00A0"
                                              u"2"},
        {"non-breaking space alone", u"\x00A0"},
        {"1E999", u"1E999"},
        {"-1E999", u"-1E999"},
        {"1E-999", u"1E-999"},
        {"largest double", u"1.7976931348623157E308"},
        {"&HFFFF", u"&HFFFF"},
        {"&O177777", u"&O177777"},
        {"&H", u"&H"},
        {"-0", u"-0"},
        {"0.0", u"0.0"},
        {"blanks, tab and line feed", u" 1 \t2\n3 "},
        {"carriage return between digits", u"1\r2"},
        {"full-width digits", u"\xFF11\xFF12"},
        {"comma", u"1,5"},
        {"400 nines", std::u16string(400, u'9')},
        {"sign only", u"-"},
        {"exponent without digits", u"1e+"},
        {"zero to the sixth", u"0E6"},
    };
    return texts;
}

const HostileText& MegabyteOfDigits() {
    static const HostileText megabyte{"a megabyte of digits", std::u16string(1 << 20, u'7')};
    return megabyte;
}

} // namespace orvante::monkey
