// Writes the fuzzers' seed corpora: the texts and values of the unit tables, and a few edges of
// the fuzzers' own, in the fuzzers' byte form.
// Usage: orvante_fuzz_seeds READING_DIR WRITING_DIR OPERATION_DIR

#include "tests/fuzz/fuzz_text.h"
#include "tests/support/number_reading_rows.h"
#include "tests/support/number_writing_rows.h"
#include "tests/support/operation_buttons.h"
#include "tests/support/operation_failure_rows.h"
#include "tests/support/operation_rows.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

// Beyond the reading rows: texts only the fuzzer starts from.
const std::vector<std::u16string> kMoreReadingSeeds = {u"1\u00A02",
                                                       u"&O37777777777",
                                                       std::u16string{u'1', u'\0', u'2'},
                                                       std::u16string{u'\0'},
                                                       std::u16string{u'1', 0xD800},
                                                       std::u16string{0xDC00, u'1'},
                                                       u"\u200F12",
                                                       u"1\u200E2",
                                                       u"\uFEFF1",
                                                       u"1\u20282",
                                                       u"9007199254740993",
                                                       u"0x10",
                                                       u"1d5",
                                                       u"inf",
                                                       u"nan",
                                                       u"1_000"};

// Every reading row's text, and every overflowing one's, then the fuzzer's own.
std::vector<std::u16string> ReadingSeeds() {
    std::vector<std::u16string> seeds;
    for (const auto* table : orvante::test::kReadingTables)
        for (const orvante::test::ReadCase& row : *table)
            seeds.push_back(row.text);
    for (const auto* table : orvante::test::kOverflowTables)
        for (const orvante::test::OverflowCase& row : *table)
            seeds.push_back(row.text);
    seeds.insert(seeds.end(), kMoreReadingSeeds.begin(), kMoreReadingSeeds.end());
    return seeds;
}

// Beyond the writing rows: values near rounding boundaries only the fuzzer starts from.
const std::vector<std::string> kMoreWritingSeeds = {"99999999999999.95", "0.000099999999999999995",
                                                    "1e-310"};

// Every writing row's value as the shortest text that reads back as it, then the fuzzer's own.
std::vector<std::string> WritingSeeds() {
    std::vector<std::string> seeds;
    for (const auto* table : orvante::test::kWritingTables) {
        for (const orvante::test::WriteCase& row : *table) {
            std::array<char, 32> text{};
            char* const end = std::to_chars(text.data(), text.data() + text.size(), row.value).ptr;
            seeds.emplace_back(text.data(), end);
            // Eight bytes are read as a double's bits; a blank after the number keeps it text.
            if (seeds.back().size() == sizeof(double))
                seeds.back() += ' ';
        }
    }
    seeds.insert(seeds.end(), kMoreWritingSeeds.begin(), kMoreWritingSeeds.end());
    return seeds;
}

// A button and the two box texts.
struct OperationSeed {
    orvante::ControlId button;
    std::u16string num1;
    std::u16string num2;
};

// Beyond the shared operation and failure rows: edges only the fuzzer starts from.
const std::vector<OperationSeed> kMoreOperationSeeds = {
    {orvante::ControlId::cmdAVG, u"1.7976931348623157E308", u"1E308"},
    {orvante::ControlId::cmdMult, u"1E-300", u"-1E-300"},
    {orvante::ControlId::cmdExp, u"-0", u"3"},
    {orvante::ControlId::cmdExp, u"&HFFFF", u"0.5"},
    {orvante::ControlId::cmdDiv, u"4.9E-324", u"0.5"},
    {orvante::ControlId::cmdExp, u"276874956993600", u"-0.5"}};

// The operation fuzzer's first byte for a button: its place in kOperationButtons.
char ButtonByte(orvante::ControlId button) {
    const auto& buttons = orvante::test::kOperationButtons;
    const auto found = std::find_if(buttons.begin(), buttons.end(), [button](const auto& listed) {
        return listed.button == button;
    });
    if (found == buttons.end()) {
        std::fprintf(stderr, "seed for control %d, which is no operation button\n",
                     static_cast<int>(button));
        std::exit(1);
    }
    return static_cast<char>(found - buttons.begin());
}

std::vector<OperationSeed> OperationSeeds() {
    std::vector<OperationSeed> seeds;
    for (const auto* table : {&orvante::test::kBothBoxesEmpty, &orvante::test::kSevenAndTwo,
                              &orvante::test::kOperationEdges, &orvante::test::kExactHalves})
        for (const orvante::test::OperationRow& row : *table)
            seeds.push_back({row.button, row.num1, row.num2});
    for (const orvante::test::OperationFailureCase& row : orvante::test::kOperationFailures)
        seeds.push_back({row.button, row.num1, row.num2});
    seeds.insert(seeds.end(), kMoreOperationSeeds.begin(), kMoreOperationSeeds.end());
    return seeds;
}

void WriteSeed(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string BitsOf(double value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s READING_DIR WRITING_DIR OPERATION_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path reading = argv[1];
    const std::filesystem::path writing = argv[2];
    std::filesystem::create_directories(reading);
    const std::filesystem::path operation = argv[3];
    std::filesystem::create_directories(writing);
    std::filesystem::create_directories(operation);

    int count = 0;
    for (const std::u16string& text : ReadingSeeds())
        WriteSeed(reading / ("table-" + std::to_string(++count)),
                  orvante::fuzz::FuzzBytesFromText(text));

    count = 0;
    for (const std::string& text : WritingSeeds())
        WriteSeed(writing / ("table-" + std::to_string(++count)), text);
    for (const double value :
         {DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), -0.0, 1.0 / 3})
        WriteSeed(writing / ("bits-" + std::to_string(++count)), BitsOf(value));

    count = 0;
    for (const OperationSeed& seed : OperationSeeds())
        WriteSeed(operation / ("table-" + std::to_string(++count)),
                  ButtonByte(seed.button) +
                      orvante::fuzz::FuzzBytesFromText(seed.num1 + u"|" + seed.num2));
    return 0;
}
