// Differential fuzzer: NumberFromText against the independently written reading rules.

#include "calc/failure.h"
#include "calc/number_text.h"
#include "tests/fuzz/fuzz_text.h"
#include "tests/fuzz/number_reading_oracle.h"
#include "tests/support/printable_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string Describe(const std::optional<double>& reading) {
    if (!reading)
        return "overflow";
    // Seventeen significant digits tell any two doubles apart; with sign, point and exponent they
    // need 24 characters, so 40 is enough.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", *reading);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvante;
    const std::u16string text = fuzz::TextFromFuzzBytes(data, size);
    if (text.size() > fuzz::kOracleLongestText)
        return -1; // keeps such inputs out of the corpus

    // Stays empty when NumberFromText throws an overflow, which makes it comparable with the
    // oracle's empty result.
    std::optional<double> actual;
    try {
        actual = NumberFromText(text);
    } catch (const Failure& failure) {
        // Overflow is the one failure reading may report. An exception of another type is not
        // caught here and ends the run as well.
        if (failure.kind() != FailureKind::Overflow) {
            std::fprintf(stderr, "failure other than overflow for \"%s\"\n",
                         test::PrintableText(text).c_str());
            // Aborting is what makes the fuzzing engine record the input as a crash.
            std::abort();
        }
    }
    // Worked out after an overflow too, since the rules must then also say overflow.
    const std::optional<double> expected = fuzz::NumberByTheRules(text);

    // The sign of a zero is not compared: both signs are written "0".
    if (actual.has_value() != expected.has_value() || (actual && *actual != *expected)) {
        std::fprintf(stderr, "\"%s\" reads as %s, the rules say %s\n",
                     test::PrintableText(text).c_str(), Describe(actual).c_str(),
                     Describe(expected).c_str());
        std::abort();
    }
    return 0;
}
