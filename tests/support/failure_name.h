#pragma once

#include "calc/failure.h"

#include <string_view>

namespace orvante::test {

// A failure kind by its enumerator's name, for test output and generated rows.
inline std::string_view FailureName(FailureKind kind) {
    switch (kind) {
    case FailureKind::Overflow:
        return "Overflow";
    case FailureKind::DivisionByZero:
        return "DivisionByZero";
    case FailureKind::InvalidArgument:
        return "InvalidArgument";
    }
    return "UnknownFailure";
}

} // namespace orvante::test
