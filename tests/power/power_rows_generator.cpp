// Writes the two tables the core tests check Power against on every build, each row worked out
// with MPFR and each of its claims checked here:
//   halfway_power_rows.inc: powers exactly halfway between two neighbouring doubles (normal and
//     subnormal), where only ties to even gives the expected double;
//   exact_power_rows.inc: powers with an exact value, from every family that has one: whole
//     exponents, powers of two to any exponent that keeps them powers of two, and roots Y/2^k of
//     bases r^(2^k)·2^e; with the failures and the zeros of the error rules.
//   power_rows_generator FOLDER   (run by hand; the tables are checked in)

#include "tests/power/reference_power.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gmp.h>
#include <iostream>
#include <mpfr.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvante::FailureKind;
using orvante::test::PowerOutcome;
using orvante::test::ReferencePower;

// Enough for every exact power written here: at most 54 significant bits.
constexpr mpfr_prec_t kWide = 4096;

enum class Kind { Halfway, Exact, Inexact };

// Whether x^y is exact, and if so, whether it lies exactly halfway between two neighbouring
// doubles (subnormal or normal) or not: on a double, past either end of the range, or off the
// subnormals' grid below it.
Kind Classify(double x, double y) {
    mpfr_t base, exponent, power;
    mpfr_inits2(kWide, base, exponent, power, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(base, x, MPFR_RNDN);
    mpfr_set_d(exponent, y, MPFR_RNDN);
    Kind kind = Kind::Inexact;
    if (mpfr_pow(power, base, exponent, MPFR_RNDN) == 0 && mpfr_number_p(power) &&
        !mpfr_zero_p(power)) {
        // The spacing of doubles at |power|: 2^(e-53) for |power| in [2^(e-1), 2^e), never
        // below the subnormals' 2^-1074. A tie is an odd multiple of half of it.
        const mpfr_exp_t quantum = std::max<mpfr_exp_t>(mpfr_get_exp(power) - 53, -1074);
        mpfr_mul_2si(power, power, -(quantum - 1), MPFR_RNDN);
        kind = Kind::Exact;
        if (mpfr_integer_p(power)) {
            mpfr_div_2ui(power, power, 1, MPFR_RNDN);
            if (!mpfr_integer_p(power))
                kind = Kind::Halfway;
        }
    }
    mpfr_clears(base, exponent, power, static_cast<mpfr_ptr>(nullptr));
    return kind;
}

struct Row {
    double x;
    double y;
    PowerOutcome expected;
};

class Tables {
public:
    // Adds x^y to the table of its kind, unless it is inexact or already there; returns its kind.
    Kind Add(double x, double y) {
        const Kind kind = Classify(x, y);
        if (kind != Kind::Inexact &&
            seen_.insert({std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)}).second)
            Put(kind == Kind::Halfway ? halfway_ : exact_, x, y, kind);
        return kind;
    }

    void AddTie(double x, double y) { Require(Add(x, y) == Kind::Halfway, x, y, "not a tie"); }
    void AddExact(double x, double y) { Require(Add(x, y) != Kind::Inexact, x, y, "not exact"); }

    // A row of the error rules, whose value may be no exact number at all.
    void AddRule(double x, double y) {
        if (seen_.insert({std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)}).second)
            Put(exact_, x, y, Kind::Exact);
    }

    const std::vector<Row>& halfway() const { return halfway_; }
    const std::vector<Row>& exact() const { return exact_; }

private:
    static void Require(bool holds, double x, double y, const char* what) {
        if (!holds) {
            std::cerr << std::hexfloat << x << "^" << y << " is " << what << "\n";
            std::exit(1);
        }
    }

    static void Put(std::vector<Row>& table, double x, double y, Kind kind) {
        const PowerOutcome expected = ReferencePower(x, y);
        Require(kind != Kind::Halfway || expected.failure ||
                    (std::bit_cast<std::uint64_t>(expected.value) & 1) == 0,
                x, y, "a tie MPFR rounds to an odd double");
        table.push_back({x, y, expected});
    }

    // By bits, so that 0 and -0 are two rows.
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen_;
    std::vector<Row> halfway_;
    std::vector<Row> exact_;
};

using Random = std::mt19937_64;

std::int64_t Between(Random& random, std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
}

// The odd numbers r >= 3 with 2^low <= r^n < 2^high, as a range [first, last] (empty when
// first > last).
std::pair<std::uint64_t, std::uint64_t> OddRoots(unsigned long n, unsigned long low,
                                                 unsigned long high) {
    mpz_t bound, root;
    mpz_inits(bound, root, nullptr);
    mpz_ui_pow_ui(bound, 2, low);
    mpz_sub_ui(bound, bound, 1);
    mpz_root(root, bound, n); // floor((2^low - 1)^(1/n))
    std::uint64_t first = mpz_get_ui(root) + 1;
    mpz_ui_pow_ui(bound, 2, high);
    mpz_sub_ui(bound, bound, 1);
    mpz_root(root, bound, n);
    std::uint64_t last = mpz_get_ui(root);
    mpz_clears(bound, root, nullptr);
    first = std::max<std::uint64_t>(first | 1, 3);
    if (last % 2 == 0)
        --last;
    return {first, last};
}

// Up to `wanted` odd numbers of [first, last], all of them when there are no more.
std::vector<std::uint64_t> SomeOdd(Random& random, std::pair<std::uint64_t, std::uint64_t> range,
                                   std::uint64_t wanted) {
    std::vector<std::uint64_t> picked;
    const auto [first, last] = range;
    if (first > last)
        return picked;
    const std::uint64_t count = (last - first) / 2 + 1;
    if (count <= wanted) {
        for (std::uint64_t r = first; r <= last; r += 2)
            picked.push_back(r);
        return picked;
    }
    std::set<std::uint64_t> chosen;
    while (chosen.size() < wanted)
        chosen.insert(first + 2 * (random() % count));
    return {chosen.begin(), chosen.end()};
}

double Pow2(long exponent) {
    return std::ldexp(1.0, static_cast<int>(exponent));
}

// r^n for r^n < 2^64.
std::uint64_t IntegerPower(std::uint64_t r, unsigned n) {
    std::uint64_t power = 1;
    for (unsigned i = 0; i < n; ++i)
        power *= r;
    return power;
}

// Whole exponents n >= 2 of odd bases a whose power a^n has exactly 54 bits: a·2^s to the n lies
// halfway for every s that keeps it in range, with either sign of base.
void WholeExponentTies(Tables& tables, Random& random) {
    for (unsigned n = 2; n <= 34; ++n) {
        const std::uint64_t wanted = n == 2 ? 9000 : n == 3 ? 6000 : 3000;
        for (const std::uint64_t a : SomeOdd(random, OddRoots(n, 53, 54), wanted)) {
            // a^n·2^(sn) in [2^-1022, 2^1024): 53 + sn >= -1022 and 54 + sn <= 1024.
            const long low = -1075 / static_cast<long>(n);
            const long high = 970 / static_cast<long>(n);
            const int scales = n <= 3 ? 1 : 3;
            for (int i = 0; i < scales; ++i) {
                const double x = static_cast<double>(a) * Pow2(Between(random, low, high));
                tables.AddTie((random() & 1) != 0 ? -x : x, n);
            }
        }
    }
    tables.AddTie(10, 23);                  // 5^23·2^23
    tables.AddTie(134217727, 2);            // (2^27 - 1)^2 = 2^54 - 2^28 + 1
    tables.AddTie(0x1p-150 * 134217727, 2); // the same, scaled down
    tables.AddTie(0x1p+485 * 134217727, 2); // and up to the last binade
    tables.AddTie(3, 34);                   // 3^34 has 54 bits
    tables.AddTie(-7, 19);                  // odd exponent: a negative tie
}

// Subnormal ties: (a·2^s)^n = a^n·2^-1075 with a^n < 2^53, so n divides 1075 = 5^2·43.
void SubnormalWholeExponentTies(Tables& tables) {
    for (const unsigned n : {5u, 25u, 43u, 215u, 1075u}) {
        const long s = -1075 / static_cast<long>(n);
        for (std::uint64_t a = 1; std::pow(static_cast<double>(a), n) < 0x1p53; a += 2) {
            const double x = static_cast<double>(a) * Pow2(s);
            tables.AddTie(x, n);
            tables.AddTie(-x, n);
        }
    }
}

// Exponents Y/2^k with Y odd: the base r^(2^k)·2^(2^k·t) (a double while r^(2^k) < 2^53) gives
// r^Y·2^(Y·t), a tie when r^Y has exactly 54 bits.
void RootTies(Tables& tables, Random& random) {
    for (unsigned k = 1; k <= 5; ++k) {
        const unsigned rootOrder = 1u << k;
        for (unsigned y = rootOrder + 1; y <= 60; y += 2) {
            auto [first, last] = OddRoots(y, 53, 54);
            const auto [baseFirst, baseLast] = OddRoots(rootOrder, 1, 53);
            last = std::min(last, baseLast);
            (void)baseFirst;
            for (const std::uint64_t r : SomeOdd(random, {first, last}, 5000)) {
                const double root = static_cast<double>(IntegerPower(r, rootOrder));
                const double exponent = std::ldexp(static_cast<double>(y), -static_cast<int>(k));
                // r^Y·2^(Y·t) in range, and the base r^(2^k)·2^(2^k·t) too.
                const long low = std::max(-1075 / static_cast<long>(y),
                                          -1074 / static_cast<long>(rootOrder) + 1);
                const long high =
                    std::min(970 / static_cast<long>(y), 970 / static_cast<long>(rootOrder));
                for (int i = 0; i < (r > 100000 ? 1 : 3); ++i) {
                    const long t = Between(random, low, high);
                    tables.AddTie(root * Pow2(static_cast<long>(rootOrder) * t), exponent);
                }
            }
        }
    }
    // Subnormal: Y·t = -1075, so Y divides 1075 and r^Y < 2^53.
    for (unsigned k = 1; k <= 5; ++k) {
        const unsigned rootOrder = 1u << k;
        for (const unsigned y : {5u, 25u, 43u, 215u, 1075u}) {
            const long t = -1075 / static_cast<long>(y);
            for (std::uint64_t r = 1; std::pow(static_cast<double>(r), y) < 0x1p53; r += 2) {
                // The base must be a normal double, so exact.
                if (static_cast<long>(rootOrder) * t < -1022)
                    break;
                const double root = static_cast<double>(IntegerPower(r, rootOrder));
                tables.AddTie(root * Pow2(static_cast<long>(rootOrder) * t),
                              std::ldexp(static_cast<double>(y), -static_cast<int>(k)));
            }
        }
    }
}

// Whole exponents with an exact power a^n < 2^53, scaled anywhere, either sign of base.
void WholeExponentExact(Tables& tables, Random& random) {
    // (2^27 + 1)^2 = 2^54 + 2^28 + 1: a quarter of a unit above a double, not a tie.
    tables.AddExact(134217729, 2);
    for (unsigned n = 2; n <= 33; ++n) {
        for (const std::uint64_t a : SomeOdd(random, OddRoots(n, 1, 53), n == 2 ? 400 : 150)) {
            const double x =
                static_cast<double>(a) * Pow2(Between(random, -1074 / static_cast<long>(n) - 2,
                                                      1023 / static_cast<long>(n) + 2));
            tables.Add((random() & 1) != 0 ? -x : x, n);
        }
    }
}

// Whole exponents whose exact power is a subnormal double: a^n·2^(sn) with sn >= -1074.
void SubnormalWholeExponentExact(Tables& tables, Random& random) {
    for (unsigned n = 2; n <= 33; ++n) {
        for (const std::uint64_t a : SomeOdd(random, OddRoots(n, 1, 53), 40)) {
            const double bits = std::log2(std::pow(static_cast<double>(a), n));
            const long low = -(1074 / static_cast<long>(n));
            const auto high = static_cast<long>(std::floor((-1023 - bits) / n));
            if (low > high)
                continue;
            const double x = static_cast<double>(a) * Pow2(Between(random, low, high));
            tables.AddExact((random() & 1) != 0 ? -x : x, n);
        }
    }
}

// Powers of two, either sign, to whole exponents and to Y/2^k, into and past both ends of the
// range: exact, subnormal, the tie 2^-1075 (to 0), below it, and 2^1024 (Overflow).
void PowersOfTwo(Tables& tables, Random& random) {
    for (int i = 0; i < 3000; ++i) {
        const long k = Between(random, 0, 5);
        const long rootOrder = 1L << k;
        // x = 2^(2^k·j), y = Y/2^k, so x^y = 2^(j·Y).
        const long j = Between(random, -1074 / rootOrder, 1023 / rootOrder);
        if (j == 0)
            continue;
        const long target = Between(random, -1120, 1060);
        long y = target / j;
        if (y == 0)
            y = 1;
        double x = Pow2(rootOrder * j);
        double exponent = std::ldexp(static_cast<double>(y), -static_cast<int>(k));
        if (k == 0 && (random() & 1) != 0)
            x = -x;
        tables.AddExact(x, exponent);
    }
    for (long n = -1080; n <= -1068; ++n)
        tables.AddExact(2, static_cast<double>(n));
    for (long n = 1020; n <= 1026; ++n) {
        tables.AddExact(2, static_cast<double>(n));
        tables.AddExact(-2, static_cast<double>(n));
        tables.AddExact(0.5, -static_cast<double>(n));
    }
    // Both ends of the range: 2^-1075 is the tie that goes to 0.
    const std::pair<double, double> kEnds[] = {
        {0.5, 1075},     {0x1p-25, 43},   {0x1p-5, 215},    {0x1p-50, 21.5},   {-0.5, 1075},
        {0x1p-1074, 1},  {0x1p-537, 2},   {0x1p-1074, 0.5}, {0x1p-1072, 0.25}, {0x1p-1074, 2},
        {0x1p-1074, -1}, {0x1p-1073, -1}, {0x1p+1023, 1},   {0x1p+512, 2},     {0x1p+1023, -1},
        {0x1p-1022, -1}, {4, 511.5},      {4, 512}};
    for (const auto& [x, y] : kEnds)
        tables.AddExact(x, y);
}

// Y/2^k with Y odd: the base r^(2^k)·2^e, 2^k dividing e, gives r^Y·2^(eY/2^k), exact while
// r^Y < 2^53; either sign of exponent is exact when r is one.
void RootsExact(Tables& tables, Random& random) {
    for (unsigned k = 1; k <= 5; ++k) {
        const long rootOrder = 1L << k;
        for (int i = 0; i < 900; ++i) {
            const auto y = static_cast<unsigned>(Between(random, 0, 40) * 2 + 1);
            auto [first, last] = OddRoots(std::max(y, static_cast<unsigned>(rootOrder)), 1, 53);
            if (first > last)
                continue;
            const std::uint64_t r = first + 2 * (random() % ((last - first) / 2 + 1));
            const double root = std::pow(static_cast<double>(r), static_cast<double>(rootOrder));
            if (root >= 0x1p53)
                continue;
            const long t = Between(random, -1074 / rootOrder, 1023 / rootOrder);
            const double x = root * Pow2(rootOrder * t);
            if (x == 0 || std::isinf(x))
                continue;
            tables.Add(x, std::ldexp(static_cast<double>(y), -static_cast<int>(k)));
        }
    }
}

// The error rules and the zeros, ones and signs the rules fix.
void Rules(Tables& tables) {
    const std::vector<std::pair<double, double>> rows = {{0.0, 0.0},
                                                         {-0.0, 0.0},
                                                         {0.0, 3.0},
                                                         {-0.0, 3.0},
                                                         {-0.0, 2.0},
                                                         {-0.0, 0.5},
                                                         {-0.0, 3.5},
                                                         {0.0, 1e300},
                                                         {-0.0, 0x1.fffffffffffffp+1023},
                                                         {0x1p-1074, 1e10},
                                                         {-0x1p-1074, 3},
                                                         {-0x1p-1074, 2},
                                                         {0.0, -1.0},
                                                         {-0.0, -1.0},
                                                         {-0.0, -0.5},
                                                         {0.0, -1e-300},
                                                         {-0.0, -0x1p-1074},
                                                         {-8, 1.0 / 3},
                                                         {-1, 0.5},
                                                         {-1e-300, 1.5},
                                                         {-1e300, 1.5},
                                                         {-2, 1025.5},
                                                         {-0x1p-1074, 0.5},
                                                         {1, 0x1p-1074},
                                                         {1, -1e300},
                                                         {1, 0.5},
                                                         {-1, 0x1p60},
                                                         {-1, 0x1p53 - 1},
                                                         {-1, -0x1p53 + 1},
                                                         {-1, 1e300},
                                                         {-1, 0},
                                                         {1e300, 0},
                                                         {-1e300, 0},
                                                         {0x1p-1074, 0},
                                                         {-0x1p-1074, -0.0},
                                                         {1e300, 2},
                                                         {-1e300, 3},
                                                         {1e-300, -2},
                                                         {10, 309},
                                                         {10, 308},
                                                         {10, 22},
                                                         {-10, 15},
                                                         {2, 0x1p62},
                                                         {0x1.fffffffffffffp+1023, 1},
                                                         {-0x1.fffffffffffffp+1023, 1},
                                                         {0x1.fffffffffffffp+1023, 2}};
    for (const auto& [x, y] : rows)
        tables.AddRule(x, y);
}

std::string HexFloat(double value) {
    std::ostringstream text;
    text << std::hexfloat << value;
    return text.str();
}

void Write(const std::vector<Row>& rows, const std::string& path, const char* what) {
    std::ofstream out(path, std::ios::binary);
    out << "// " << what << "\n// " << rows.size()
        << " rows {x, y, x^y rounded to the nearest double, or the failure}; made by "
           "tests/power/power_rows_generator.cpp with MPFR "
        << mpfr_get_version() << ". Not to be edited by hand.\n";
    for (const Row& row : rows) {
        out << "{" << HexFloat(row.x) << "," << HexFloat(row.y) << ",";
        if (row.expected.failure)
            out << "FailureKind::" << orvante::test::FailureName(*row.expected.failure);
        else
            out << HexFloat(row.expected.value);
        out << "},\n";
    }
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        std::exit(1);
    }
    std::cout << path << ": " << rows.size() << " rows\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: power_rows_generator FOLDER\n";
        return 2;
    }
    Random random(20261213);
    Tables tables;
    WholeExponentTies(tables, random);
    SubnormalWholeExponentTies(tables);
    RootTies(tables, random);
    Rules(tables);
    PowersOfTwo(tables, random);
    WholeExponentExact(tables, random);
    SubnormalWholeExponentExact(tables, random);
    RootsExact(tables, random);

    const std::string folder = argv[1];
    Write(
        tables.halfway(), folder + "/halfway_power_rows.inc",
        "Powers exactly halfway between two neighbouring doubles: ties, which go to the even one.");
    Write(tables.exact(), folder + "/exact_power_rows.inc",
          "Powers with an exact value (a double, or one rounded past either end of the range), "
          "and the failures and signed zeros of Power's rules.");
    return 0;
}
