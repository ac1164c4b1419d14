// Fuzzer: TextFromNumber keeps every writing rule, and what it writes reads back as the value
// rounded to 15 significant digits, exact halves away from zero.

#include "calc/failure.h"
#include "calc/number_text.h"
#include "tests/fuzz/c_locale.h"
#include "tests/fuzz/fuzz_text.h"
#include "tests/fuzz/written_number_rules.h"
#include "tests/support/printable_text.h"
#include "tests/support/with_separator.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Report(double value, const std::u16string& written, const char* what) {
    std::fprintf(stderr, "%a (%.17g) written \"%s\": %s\n", value, value,
                 orvante::test::PrintableText(written).c_str(), what);
    std::abort();
}

// Eight bytes are the bits of a double; anything else is decimal text, which reaches the
// rounding boundaries (999999999999999.5) that random bits almost never hit.
std::optional<double> ValueFromFuzzBytes(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size == sizeof value) {
        std::memcpy(&value, data, sizeof value);
    } else {
        const std::string text(reinterpret_cast<const char*>(data), size);
        value = strtod_l(text.c_str(), nullptr, orvante::fuzz::CLocale());
    }
    if (!std::isfinite(value))
        return std::nullopt; // no operation hands an infinity or a NaN to be written
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvante;
    const std::optional<double> value = ValueFromFuzzBytes(data, size);
    if (!value)
        return -1;

    const std::u16string written = TextFromNumber(*value);
    if (const std::string broken = fuzz::BrokenWritingRule(*value, written); !broken.empty())
        Report(*value, written, broken.c_str());

    // A separator may be up to three characters long, and is written whole.
    for (const std::u16string_view separator : {u",", u"::", u"<->"}) {
        if (TextFromNumber(*value, separator) != test::WithSeparator(written, separator))
            Report(*value, written, "another separator changes more than the separator");
    }

    const std::optional<double> expected = fuzz::RoundedToFifteenDigits(*value);
    try {
        const double readBack = NumberFromText(written);
        if (!expected || readBack != *expected)
            Report(*value, written, "does not read back as the value rounded to 15 digits");
    } catch (const Failure&) {
        if (expected)
            Report(*value, written, "fails to read back");
    }
    return 0;
}
