#pragma once

// The operations table's fixture, so that more than one file can add rows to it.

#include "tests/support/operation_rows.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace orvante::test {

class OperationWrites : public ::testing::TestWithParam<OperationRow> {};

} // namespace orvante::test
