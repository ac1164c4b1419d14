#include "window/calculator_window.h"

#include "calc/failure.h"
#include "window/application_info.h"
#include "window/control_of_box.h"
#include "window/report_failure.h"
#include "window/wiring.h"

#include <exception>
#include <new>

namespace orvante {

std::u16string CalculatorWindow::text(Box box) const {
    return boxText(box);
}

void CalculatorWindow::setText(Box box, std::u16string_view text) {
    if (boxText(box) != text)
        replaceText(box, text);
    // The same result again is still the answer to this press. Emptying says nothing: Clear
    // is heard through its own button.
    if (LayoutOf(ControlOf(box)).live && !text.empty())
        announce(box, text);
}

void CalculatorWindow::showMessage(std::u16string_view message) {
    presentMessage(kApplicationTitle, message);
}

bool CalculatorWindow::dispatch(ControlId control, Event event) noexcept {
    const WiringRow* row = FindWiring(control, event);
    if (row == nullptr)
        return false;
    try {
        row->handler(*this);
    } catch (const Failure& failure) {
        ReportFailure(*this, failure.kind());
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(*this);
    } catch (const std::exception&) {
        // Whatever else the library throws must not unwind into the toolkit either.
        ReportUnexpectedFailure(*this);
    }
    return true;
}

} // namespace orvante
