// Conversion cost per keystroke, against the bare standard conversions as the floor, and
// reading time for megabyte texts, which must grow linearly.

#include "calc/number_text.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::u16string_view, 5> kTypicalTexts{u"7", u"3.5", u"-1234.5678", u"1.5E2",
                                                           u"0.333333333333333"};
constexpr std::array<std::string_view, 5> kTypicalAscii{"7", "3.5", "-1234.5678", "1.5E2",
                                                        "0.333333333333333"};

void NumberFromTextTypical(benchmark::State& state) {
    for (auto _ : state)
        for (const std::u16string_view text : kTypicalTexts)
            benchmark::DoNotOptimize(orvante::NumberFromText(text));
}
BENCHMARK(NumberFromTextTypical);

void FromCharsFloor(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kTypicalAscii) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(FromCharsFloor);

constexpr std::array<double, 5> kTypicalNumbers{9, 3.5, 0.333333333333333, -1234.5678, 1e15};

void TextFromNumberTypical(benchmark::State& state) {
    for (auto _ : state)
        for (const double value : kTypicalNumbers)
            benchmark::DoNotOptimize(orvante::TextFromNumber(value));
}
BENCHMARK(TextFromNumberTypical);

// Numbers whose 17 digits end in 50, the one case that writes out every digit to tell an exact
// half from a near one: two halves, one just above, two just below.
constexpr std::array<double, 5> kNearHalves{100000000000000.5, 12345678901234.25, 12345678901234.15,
                                            0.1234567890123445, 12345678901234.35};

void TextFromNumberNearHalves(benchmark::State& state) {
    for (auto _ : state)
        for (const double value : kNearHalves)
            benchmark::DoNotOptimize(orvante::TextFromNumber(value));
}
BENCHMARK(TextFromNumberNearHalves);

void ToCharsFloor(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kTypicalNumbers) {
            char text[32];
            benchmark::DoNotOptimize(std::to_chars(std::begin(text), std::end(text), value,
                                                   std::chars_format::general, 15));
        }
    }
}
BENCHMARK(ToCharsFloor);

// Blanks and digits mixed, so both skipping and collecting are exercised.
std::u16string BlanksAndDigits(std::size_t length) {
    std::u16string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        text += i % 2 == 0 ? u' ' : u'0';
    text += u'7';
    return text;
}

void NumberFromTextLarge(benchmark::State& state) {
    const std::u16string text = BlanksAndDigits(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(orvante::NumberFromText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(NumberFromTextLarge)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace
