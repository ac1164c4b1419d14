#pragma once

#include "calc/box.h"

#include <string>
#include <string_view>

namespace orvante {

// The only ways the calculation handlers may touch the window; the window implements them.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;

    virtual std::u16string text(Box box) const = 0;

    // Setting txtNum2 to a different text runs its change handler before this returns,
    // exactly as typing does. Setting a box to the text it already holds is no change.
    virtual void setText(Box box, std::u16string_view text) = 0;

    virtual void focusFirstNumber() = 0;

    // Modal; returns once the user has dismissed it.
    virtual void showMessage(std::u16string_view message) = 0;

protected:
    WindowOperations() = default;
    WindowOperations(const WindowOperations&) = default;
    WindowOperations& operator=(const WindowOperations&) = default;
};

} // namespace orvante
