#pragma once

// The window as the wiring's handlers see it: the four window operations, and the two things
// only the wiring's adapters need. The wiring depends on this alone, so it knows nothing of
// dispatch, and dispatch's CalculatorWindow may know the wiring.

#include "calc/window_operations.h"

#include <string>

namespace orvante {

class HandlerWindow : public WindowOperations {
public:
    // The separator of written results, from the user's locale, whole: Windows allows up to
    // three characters.
    virtual std::u16string decimalSeparator() const = 0;

    // Ends the application at once: the window disappears and nothing is asked.
    virtual void endApplication() = 0;
};

} // namespace orvante
