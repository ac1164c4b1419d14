#pragma once

// How the pieces meet. A front end (Qt, Win32, or the tests' fake) builds frmCalc from the
// layout tables in frm_calc_layout.h and implements this class over its real controls. Every
// native event it sees goes to dispatch(), which looks the event up in the wiring table
// (wiring.h) and runs the handler found there; an event with no row runs nothing. Handlers
// reach the window only through the four WindowOperations. A handler that fails throws a
// Failure, which stops it; dispatch is the single place that catches it and reports it
// through ReportFailure, so no exception ever unwinds into the toolkit. When a handler sets
// txtNum2, the front end's change notification calls dispatch again, nested and synchronous,
// and that inner dispatch catches for itself.

#include "window/control_id.h"
#include "window/frm_calc_layout.h"
#include "window/window_operations.h"

#include <string>

namespace orvante {

class CalculatorWindow : public WindowOperations {
public:
    // The separator of written results, from the user's locale, whole: Windows allows up to
    // three characters.
    virtual std::u16string decimalSeparator() const = 0;

    // Ends the application at once: the window disappears and nothing is asked.
    virtual void endApplication() = 0;

    // Returns whether a handler is wired to the event.
    bool dispatch(ControlId control, Event event) noexcept;
};

} // namespace orvante
