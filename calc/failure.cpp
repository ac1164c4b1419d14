#include "calc/failure.h"

namespace orvante {

// The words a user reads come from ReportFailure; this only names the type for a log or a test.
const char* Failure::what() const noexcept {
    return "orvante::Failure";
}

} // namespace orvante
