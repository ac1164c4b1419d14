#pragma once

#include <gtest/gtest.h>
#include <string>

namespace orvante::testing {

// Names each row of a parameterised table after its case, so a failure says which row.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return std::string(row.param.name);
    }
};

} // namespace orvante::testing
