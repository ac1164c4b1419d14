// The time of one Power call: its median over random pairs of the kinds users type, and the
// slowest path, the search made to start at its highest precision for an x near 1 raised to a
// huge power. A keypress takes milliseconds; the goals are 20 us and 1 ms.

#include "calc/failure.h"
#include "calc/power/power_search.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Fixed seed: every run times the same pairs.
std::vector<std::pair<double, double>> RandomPairs() {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> base(0.001, 1000.0);
    std::uniform_real_distribution<double> exponent(-60.0, 60.0);
    std::vector<std::pair<double, double>> pairs;
    for (int i = 0; i < 4096; ++i)
        pairs.emplace_back(base(random),
                           i % 4 == 0 ? std::round(exponent(random)) : exponent(random));
    return pairs;
}

double CallMicroseconds(double x, double y, const orvante::PowerSearch& search) {
    const auto start = Clock::now();
    try {
        benchmark::DoNotOptimize(orvante::PowerBySearch(x, y, search));
    } catch (const orvante::Failure&) {
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Times each call alone, so that the median is of calls, not of batches.
void MedianOverPairs(benchmark::State& state, const std::vector<std::pair<double, double>>& pairs,
                     const orvante::PowerSearch& search) {
    std::vector<double> times;
    for (auto _ : state) {
        for (const auto& [x, y] : pairs)
            times.push_back(CallMicroseconds(x, y, search));
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                     times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["max_us"] = *std::max_element(times.begin(), times.end());
    state.SetItemsProcessed(static_cast<std::int64_t>(times.size()));
}

void PowerRandomPairs(benchmark::State& state) {
    MedianOverPairs(state, RandomPairs(), orvante::PowerSearch{});
}
BENCHMARK(PowerRandomPairs)->Unit(benchmark::kMillisecond);

// x next to 1 and |y| near 2^61, with the power still in range: the error of ln x is multiplied
// by |y|, so the working precision is at its widest; and the search starts at 1024 bits.
void PowerSlowestPath(benchmark::State& state) {
    const std::vector<std::pair<double, double>> pairs = {
        {1 + 0x1p-52, 0x1p61 + 0x1p10}, {1 - 0x1p-53, -0x1.fffffffffffffp61}, {0.7, 1999.5}};
    MedianOverPairs(state, pairs, orvante::PowerSearch{1024, 0});
}
BENCHMARK(PowerSlowestPath)->Unit(benchmark::kMillisecond);

} // namespace
