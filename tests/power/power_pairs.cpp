// Writes the pairs every build's power_results reads: COUNT pairs drawn in turn from each kind
// of tests/power/power_draws.h, from SEED, one a line as two 16-digit hexadecimal bit patterns.
//   power_pairs COUNT SEED PAIRS

#include "tests/power/power_draws.h"
#include "tests/power/power_outcome.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

bool ReadNumber(const char* text, std::uint64_t& value) {
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    return error == std::errc{} && stop == end;
}

} // namespace

int main(int argc, char** argv) {
    using namespace orvante::test;
    std::uint64_t count = 0;
    std::uint64_t seed = 0;
    if (argc != 4 || !ReadNumber(argv[1], count) || !ReadNumber(argv[2], seed) || count == 0) {
        std::cerr << "usage: power_pairs COUNT SEED PAIRS\n";
        return 2;
    }
    std::vector<std::mt19937_64> streams;
    for (const Draw draw : kDraws)
        streams.emplace_back(DrawSeed(seed, draw));
    std::ofstream pairs(argv[3], std::ios::binary);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t kind = i % kDraws.size();
        const PowerPair pair = DrawPair(kDraws[kind], streams[kind]);
        pairs << BitsText(pair.x) << ' ' << BitsText(pair.y) << '\n';
    }
    pairs.close();
    if (!pairs) {
        std::cerr << "power_pairs: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
