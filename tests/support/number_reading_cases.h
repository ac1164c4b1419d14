#pragma once

// The reading tables' fixtures, so that more than one file can run rows with them.

#include "tests/support/number_reading_rows.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace orvante::test {

class NumberFromTextReads : public ::testing::TestWithParam<ReadCase> {};
class NumberFromTextOverflows : public ::testing::TestWithParam<OverflowCase> {};

} // namespace orvante::test
