#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvante {

// A natural number of any size, in 32-bit limbs so that every build, 32-bit x86 included,
// computes with the same plain integer instructions. Just what the correctly rounded power
// needs; every operation is exact, and division and right shifts round down.
class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);
    static BigNatural PowerOfTwo(std::size_t exponent);

    bool isZero() const { return limbs_.empty(); }
    // The number of bits up to the highest set one; 0 for zero.
    std::size_t bitLength() const;
    bool bit(std::size_t index) const;
    // Whether any bit below index is set.
    bool anyBitBelow(std::size_t index) const;
    // The value modulo 2^64.
    std::uint64_t low64() const;
    void setBit(std::size_t index);

    BigNatural& operator+=(const BigNatural& other);
    // Throws std::logic_error when other > *this.
    BigNatural& operator-=(const BigNatural& other);
    BigNatural& operator<<=(std::size_t bits);
    BigNatural& operator>>=(std::size_t bits);
    // Divides by divisor, rounding down, and returns the remainder.
    std::uint32_t divideBy(std::uint32_t divisor);

    friend BigNatural operator*(const BigNatural& a, const BigNatural& b);
    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
    friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

private:
    void trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no zero limb on top
};

inline BigNatural operator+(BigNatural a, const BigNatural& b) {
    return a += b;
}
inline BigNatural operator-(BigNatural a, const BigNatural& b) {
    return a -= b;
}
inline BigNatural operator<<(BigNatural a, std::size_t bits) {
    return a <<= bits;
}
inline BigNatural operator>>(BigNatural a, std::size_t bits) {
    return a >>= bits;
}

} // namespace orvante
