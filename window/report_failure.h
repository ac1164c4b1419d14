#pragma once

#include "calc/failure.h"
#include "calc/window_operations.h"

#include <string_view>

namespace orvante {

std::u16string_view FailureMessage(FailureKind kind);

// Shows the failure's message box. The application then goes on running: the failed handler
// has already stopped, so the result box keeps its text and nothing typed is lost.
void ReportFailure(WindowOperations& window, FailureKind kind) noexcept;

void ReportUnexpectedFailure(WindowOperations& window) noexcept;

} // namespace orvante
