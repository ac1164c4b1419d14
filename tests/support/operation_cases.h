#pragma once

// The operations table's row type and fixture, so that more than one file can add rows to it.

#include "tests/support/row_name.h"
#include "window/control_id.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace orvante::testing {

struct OperationCase {
    const char* name;
    std::u16string num1;
    std::u16string num2;
    ControlId button;
    std::u16string expected;
};

class OperationWrites : public ::testing::TestWithParam<OperationCase> {};

} // namespace orvante::testing
