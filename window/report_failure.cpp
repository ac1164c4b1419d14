#include "window/report_failure.h"

namespace orvante {
namespace {

void ShowMessageQuietly(WindowOperations& window, std::u16string_view message) noexcept {
    try {
        window.showMessage(message);
    } catch (...) {
        // Nowhere left to report to; the window stays as it was.
    }
}

} // namespace

std::u16string_view FailureMessage(FailureKind kind) {
    switch (kind) {
    case FailureKind::Overflow:
        // Also zero divided by zero, which fails as an overflow.
        return u"Overflow: a number is too large, or the result is undefined.";
    case FailureKind::DivisionByZero:
        return u"Division by zero.";
    case FailureKind::InvalidArgument:
        return u"Invalid argument: the result is not a real number.";
    }
    return u"The calculation failed.";
}

void ReportFailure(WindowOperations& window, FailureKind kind) noexcept {
    ShowMessageQuietly(window, FailureMessage(kind));
}

void ReportOutOfMemory(WindowOperations& window) noexcept {
    ShowMessageQuietly(window, kOutOfMemoryMessage);
}

void ReportUnexpectedFailure(WindowOperations& window) noexcept {
    ShowMessageQuietly(window, kUnexpectedFailureMessage);
}

} // namespace orvante
