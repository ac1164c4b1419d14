#pragma once

#include <concepts>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace orvante::test {

// A row of a parameterised table, named after its case.
template <class Row>
concept NamedRow = std::convertible_to<decltype(Row::name), std::string_view>;

// Names each row of a parameterised table after its case, so a failure says which row.
struct RowName {
    template <NamedRow Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return std::string(row.param.name);
    }
};

// GoogleTest prints a row as its name rather than as its bytes. It looks for PrintTo in the
// row's own namespace, so a file whose rows live elsewhere says `using test::PrintTo;` there.
template <NamedRow Row> void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

} // namespace orvante::test
