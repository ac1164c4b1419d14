#pragma once

#include "calc/failure.h"
#include "calc/window_operations.h"

#include <string_view>

namespace orvante {

std::u16string_view FailureMessage(FailureKind kind);

// Shows the failure's message box. The application then goes on running: the failed handler
// has already stopped, so the result box keeps its text and nothing typed is lost.
void ReportFailure(WindowOperations& window, FailureKind kind) noexcept;

inline constexpr std::u16string_view kOutOfMemoryMessage =
    u"The calculation could not be completed: out of memory.";
// Says no more than it knows: only std::bad_alloc is named as a lack of memory.
inline constexpr std::u16string_view kUnexpectedFailureMessage =
    u"The calculation could not be completed.";

void ReportOutOfMemory(WindowOperations& window) noexcept;
void ReportUnexpectedFailure(WindowOperations& window) noexcept;

} // namespace orvante
