#include "calc/failure.h"

namespace orvante {

const char* Failure::what() const noexcept {
    switch (kind_) {
    case FailureKind::Overflow:
        return "overflow";
    case FailureKind::DivisionByZero:
        return "division by zero";
    case FailureKind::InvalidArgument:
        return "invalid argument";
    }
    return "failure";
}

} // namespace orvante
