#pragma once

// The reading tables' row types and fixtures, so that more than one file can add rows to them.

#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace orvante::test {

struct ReadCase {
    const char* name;
    std::u16string text;
    double expected;
};

struct OverflowCase {
    const char* name;
    std::u16string text;
};

class NumberFromTextReads : public ::testing::TestWithParam<ReadCase> {};
class NumberFromTextOverflows : public ::testing::TestWithParam<OverflowCase> {};

inline std::u16string Repeat(char16_t c, std::size_t count) {
    return std::u16string(count, c);
}

} // namespace orvante::test
