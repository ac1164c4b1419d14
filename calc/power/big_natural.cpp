/*
 * Exact arithmetic on naturals held in 32-bit limbs, with carries, borrows and remainders passed
 * from limb to limb in 64-bit intermediates. Zero is the empty vector, and bitLength and the
 * comparison rely on the top limb being nonzero. Operations that may leave zero limbs on top
 * therefore end in trim; setBit needs none, since a limb it adds on top receives the bit.
 */
#include "calc/power/big_natural.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace orvante {
namespace {

constexpr std::size_t kLimbBits = 32;

std::uint32_t Low32(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}

} // namespace

BigNatural::BigNatural(std::uint64_t value) {
    // 5 starts as {5, 0} and is trimmed to {5}; 0 ends up empty.
    limbs_ = {Low32(value), Low32(value >> kLimbBits)};
    trim();
}

BigNatural BigNatural::PowerOfTwo(std::size_t exponent) {
    BigNatural power;
    power.setBit(exponent);
    return power;
}

void BigNatural::trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

std::size_t BigNatural::bitLength() const {
    if (limbs_.empty())
        return 0;
    // 2^32 is {0, 1}: one full limb below and a top limb one bit wide give 33.
    return (limbs_.size() - 1) * kLimbBits +
           static_cast<std::size_t>(std::bit_width(limbs_.back()));
}

bool BigNatural::bit(std::size_t index) const {
    const std::size_t limb = index / kLimbBits;
    // Bits above the top limb read as 0, so callers may ask for any index.
    return limb < limbs_.size() && ((limbs_[limb] >> (index % kLimbBits)) & 1U) != 0;
}

bool BigNatural::anyBitBelow(std::size_t index) const {
    // For index 40 this checks limb 0 whole, then the low 8 bits of limb 1; the clamp lets index
    // lie past the number's end.
    const std::size_t whole = std::min(index / kLimbBits, limbs_.size());
    for (std::size_t i = 0; i < whole; ++i) {
        if (limbs_[i] != 0)
            return true;
    }
    const std::size_t partBits = index % kLimbBits;
    return whole < limbs_.size() && partBits != 0 &&
           (limbs_[whole] & ((std::uint32_t{1} << partBits) - 1)) != 0;
}

std::uint64_t BigNatural::low64() const {
    std::uint64_t value = 0;
    if (!limbs_.empty())
        value = limbs_[0];
    if (limbs_.size() > 1)
        value |= std::uint64_t{limbs_[1]} << kLimbBits;
    return value;
}

void BigNatural::setBit(std::size_t index) {
    const std::size_t limb = index / kLimbBits;
    if (limbs_.size() <= limb)
        limbs_.resize(limb + 1, 0);
    limbs_[limb] |= std::uint32_t{1} << (index % kLimbBits);
}

BigNatural& BigNatural::operator+=(const BigNatural& other) {
    // The extra limb takes the final carry. Adding a number to itself works too, as both operands'
    // limbs are read before the sum is stored.
    limbs_.resize(std::max(limbs_.size(), other.limbs_.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        carry += limbs_[i];
        if (i < other.limbs_.size())
            carry += other.limbs_[i];
        limbs_[i] = Low32(carry);
        carry >>= kLimbBits;
    }
    trim();
    return *this;
}

BigNatural& BigNatural::operator-=(const BigNatural& other) {
    // A natural has no negative to give; the interval's arithmetic keeps signs apart instead.
    if (*this < other)
        throw std::logic_error("BigNatural: a larger number subtracted");
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // The sum is 64 bits wide, so a limb of 2^32 - 1 plus a borrow stays 2^32 instead of
        // wrapping to 0.
        const std::uint64_t subtrahend = (i < other.limbs_.size() ? other.limbs_[i] : 0U) + borrow;
        borrow = limbs_[i] < subtrahend ? 1U : 0U;
        // A borrow lends this limb 2^32: in 2^32 - 1, limb 0 becomes 2^32 - 1 and the top limb 1 -
        // 1 = 0, which trim removes.
        limbs_[i] = Low32((borrow << kLimbBits) + limbs_[i] - subtrahend);
    }
    trim();
    return *this;
}

BigNatural& BigNatural::operator<<=(std::size_t bits) {
    if (limbs_.empty())
        return *this;
    const std::size_t whole = bits / kLimbBits;
    const std::size_t part = bits % kLimbBits;
    // Without this test a part of 0 would shift a 32-bit limb by 32, which is undefined. The loop
    // runs from the top down so that limbs_[i - 1] still holds its old bits.
    if (part != 0) {
        limbs_.push_back(0);
        for (std::size_t i = limbs_.size() - 1; i > 0; --i)
            limbs_[i] = (limbs_[i] << part) | (limbs_[i - 1] >> (kLimbBits - part));
        limbs_[0] <<= part;
    }
    limbs_.insert(limbs_.begin(), whole, 0);
    trim();
    return *this;
}

BigNatural& BigNatural::operator>>=(std::size_t bits) {
    const std::size_t whole = bits / kLimbBits;
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return *this;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    const std::size_t part = bits % kLimbBits;
    if (part != 0) {
        // Runs upwards, the reverse of the left shift, because each limb takes its high bits from
        // the still unshifted limb above.
        for (std::size_t i = 0; i + 1 < limbs_.size(); ++i)
            limbs_[i] = (limbs_[i] >> part) | (limbs_[i + 1] << (kLimbBits - part));
        limbs_.back() >>= part;
    }
    trim();
    return *this;
}

std::uint32_t BigNatural::divideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        // The remainder is below divisor, so each quotient fits one limb. For 2^32 / 3, the top
        // limb gives 0 remainder 1, the next 1431655765 remainder 1. The divisor must not be 0.
        const std::uint64_t dividend = (remainder << kLimbBits) | limbs_[i];
        limbs_[i] = Low32(dividend / divisor);
        remainder = dividend % divisor;
    }
    trim();
    return Low32(remainder);
}

BigNatural operator*(const BigNatural& a, const BigNatural& b) {
    BigNatural product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t ai = a.limbs_[i];
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: no overflow.
            carry += ai * b.limbs_[j] + product.limbs_[i + j];
            product.limbs_[i + j] = Low32(carry);
            carry >>= kLimbBits;
        }
        // Earlier rows reached only the limb below this one, so the carry can be assigned rather
        // than added.
        product.limbs_[i + b.limbs_.size()] = Low32(carry);
    }
    product.trim();
    return product;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
    // With no zero limb on top, the longer number is the larger; at equal length the highest
    // differing limb decides.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

} // namespace orvante
