#pragma once

// How the pieces meet. A front end (Qt, Win32, or the tests' fake) builds frmCalc from the
// layout tables in frm_calc_layout.h and implements this class over its real controls. Every
// native event it sees goes to dispatch(), which looks the event up in the wiring table
// (wiring.h) and runs the handler found there; an event with no row runs nothing. Handlers
// reach the window only through the four WindowOperations of calc/window_operations.h. This
// class carries their rules (the same text is no change; every message has the application
// title), so a front end supplies only plain primitives: read a box, replace its text, move
// the focus, present a titled message. A handler that fails throws a Failure, which stops it;
// dispatch is the single place that catches it and reports it through ReportFailure, so no
// exception ever unwinds into the toolkit. When a handler sets txtNum2, the front end's change
// notification calls dispatch again, nested and synchronous, and that inner dispatch catches
// for itself.

#include "window/control_id.h"
#include "window/frm_calc_layout.h"
#include "window/handler_window.h"
#include "window/wiring.h"

#include <string>

namespace orvante {

class CalculatorWindow : public HandlerWindow {
public:
    // A front end implements boxText and replaceText below; only the tests' fake wraps these
    // two, to log each call.
    std::u16string text(Box box) const override;

    // Setting a box to the text it already holds is no change: the box is left alone and
    // txtNum2's Change does not run. A text written into a live box is announced all the same.
    void setText(Box box, std::u16string_view text) override;

    // Every message box carries the application title.
    void showMessage(std::u16string_view message) final;

    // Returns whether a handler is wired to the event. Virtual only so that tests can see
    // which events arrive.
    virtual bool dispatch(ControlId control, Event event) noexcept;

protected:
    virtual std::u16string boxText(Box box) const = 0;
    // Called only with a text that differs from the box's; when the box is txtNum2, its
    // Change must be dispatched before this returns, as typing does.
    virtual void replaceText(Box box, std::u16string_view text) = 0;
    // Modal; returns once the user has dismissed it.
    virtual void presentMessage(std::u16string_view title, std::u16string_view message) = 0;
    // Has a screen reader speak the box's new text once, politely, without moving the focus.
    virtual void announce(Box box, std::u16string_view text) = 0;
};

} // namespace orvante
