// Power on every pair of a file, one line out per pair: the result's bits in hexadecimal, or the
// failure's name. Every build runs it on the same pairs, and the files must match byte for byte.
//   power_results PAIRS RESULTS
// PAIRS holds one pair a line, each argument's bits as 16 hexadecimal digits (power_pairs).

#include "calc/arithmetic.h"
#include "calc/prepare_process.h"
#include "tests/power/power_outcome.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool ReadBits(const char* first, const char* last, std::uint64_t& bits) {
    const auto [stop, error] = std::from_chars(first, last, bits, 16);
    return error == std::errc{} && stop == last;
}

} // namespace

int main(int argc, char** argv) {
    orvante::PrepareProcess();
    if (argc != 3) {
        std::cerr << "usage: power_results PAIRS RESULTS\n";
        return 2;
    }
    std::ifstream pairs(argv[1], std::ios::binary);
    // Binary, so that Windows builds end their lines as Linux ones do.
    std::ofstream results(argv[2], std::ios::binary);
    if (!pairs || !results) {
        std::cerr << "power_results: cannot open " << (pairs ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    long count = 0;
    std::string line;
    while (std::getline(pairs, line)) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        if (line.size() != 33 || line[16] != ' ' || !ReadBits(line.data(), line.data() + 16, x) ||
            !ReadBits(line.data() + 17, line.data() + 33, y)) {
            std::cerr << "power_results: line " << count + 1 << " is not a pair: " << line << "\n";
            return 1;
        }
        const auto outcome = orvante::test::OutcomeOf(
            [&] { return orvante::Power(std::bit_cast<double>(x), std::bit_cast<double>(y)); });
        results << orvante::test::OutcomeLine(outcome) << '\n';
        ++count;
    }
    results.close();
    if (count == 0 || !results) {
        std::cerr << "power_results: " << (count == 0 ? "no pairs read" : "cannot write") << "\n";
        return 1;
    }
    std::cout << "power_results: " << count << " pairs\n";
    return 0;
}
