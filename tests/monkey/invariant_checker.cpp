/*
 * Replays one event's log on a model of the three boxes and collects a sentence for each rule it
 * breaks. CheckEvent starts a Replay from the boxes before the event, feeds it the steps in order,
 * and lets finish compare the model with the boxes found afterwards. Messages wait in a pending
 * list until a change of txtNum2 or a button's click accounts for them, so the order of the log
 * matters. A broken rule doesn't stop the replay, so one event can give several reports.
 */
#include "tests/monkey/invariant_checker.h"

#include "calc/failure.h"
#include "calc/number_text.h"
#include "tests/support/formula_outcome.h"
#include "tests/support/operation_buttons.h"
#include "tests/support/printable_text.h"
#include "window/frm_calc_layout.h"
#include "window/report_failure.h"

#include <optional>
#include <variant>

namespace orvante::monkey {
namespace {

using test::QuotedExcerpt;

constexpr std::u16string_view kErrorMessage = u"error";

using Formula = double (*)(double, double);

// An empty result is also how the rest of the checker tells that a button is not an operation.
std::optional<Formula> FormulaOf(ControlId button) {
    for (const test::OperationButton& operation : test::kOperationButtons) {
        if (operation.button == button)
            return operation.formula;
    }
    return std::nullopt;
}

std::string NameOf(ControlId control) {
    return std::string(LayoutOf(control).name);
}

// What an operation gives from the boxes as they were when it was pressed: its result text, or
// its failure. The second box is read first, so its overflow is the one reported.
std::variant<std::u16string, FailureKind> OperationOutcome(Formula formula, const Boxes& boxes,
                                                           std::u16string_view separator) {
    double a = 0;
    double b = 0;
    try {
        b = NumberFromText(boxes.num2);
        a = NumberFromText(boxes.num1);
    } catch (const Failure& failure) {
        return failure.kind();
    }
    // Both numbers were read, but the formula can still fail, as 5 divided by 0 does. That failure
    // comes back as a value, not as an exception.
    const test::FormulaOutcome outcome = test::FormulaOutcomeOf(formula, a, b);
    if (const auto* kind = std::get_if<FailureKind>(&outcome))
        return *kind;
    return TextFromNumber(std::get<double>(outcome), separator);
}

// The messages txtNum2_Change owes for the boxes as they are after the change.
std::vector<std::u16string> ChangeCheckMessages(const Boxes& boxes) {
    // At most one message is owed. A box that can't be read ends the check before the zeros are
    // compared, so "1E999" beside an empty box owes the overflow alone.
    try {
        const double b = NumberFromText(boxes.num2);
        const double a = NumberFromText(boxes.num1);
        if (a == 0 && b == 0)
            return {std::u16string(kErrorMessage)};
        return {};
    } catch (const Failure& failure) {
        return {std::u16string(FailureMessage(failure.kind()))};
    }
}

// Judges the wording only; whether a message was due is decided when its change or click arrives.
// A new FailureKind must be added to the list here, or its message is reported as unknown.
bool IsKnownMessage(std::u16string_view text) {
    if (text == kErrorMessage)
        return true;
    for (FailureKind kind :
         {FailureKind::Overflow, FailureKind::DivisionByZero, FailureKind::InvalidArgument})
        if (text == FailureMessage(kind))
            return true;
    return false;
}

std::string Listed(const std::vector<std::u16string>& messages) {
    std::string out = "[";
    // The opening bracket makes the size 1, so a comma goes in from the second message on. No
    // messages give "[]".
    for (const std::u16string& message : messages)
        out += (out.size() > 1 ? ", " : "") + QuotedExcerpt(message);
    return out + "]";
}

std::string Described(const Boxes& boxes) {
    return "txtNum1=" + QuotedExcerpt(boxes.num1) + " txtNum2=" + QuotedExcerpt(boxes.num2) +
           " txtResult=" + QuotedExcerpt(boxes.result);
}

// Call step for each logged step in order, then finish once, then take the violations.
class Replay {
public:
    Replay(const Boxes& before, std::u16string_view separator)
        : boxes_(before), separator_(separator) {}

    void step(const LoggedStep& logged) {
        switch (logged.step) {
        case Step::MessageShown:
            if (!IsKnownMessage(logged.text))
                fail("unknown message " + QuotedExcerpt(logged.text));
            // An unknown message is kept too, so it can be reported again when compared with what
            // is owed.
            pending_.push_back(logged.text);
            return;
        case Step::TextChanged:
            changed(logged.control, logged.text);
            return;
        case Step::Pressed:
            // A second press is reported and then replaces the first, so the click that follows is
            // matched with the newer button.
            if (pressed_)
                fail(NameOf(logged.control) + " pressed while " + NameOf(pressed_->button) +
                     " was down");
            // The boxes are copied now because the operation is worked out from what they held
            // before its handler wrote anything.
            pressed_ = Press{logged.control, boxes_};
            return;
        case Step::Clicked:
            clicked(logged.control);
            return;
        }
    }

    void finish(const Boxes& after) {
        if (!pending_.empty())
            fail("messages with no change or operation to show them: " + Listed(pending_));
        // A click clears the press, so one still held here has no logged end to its handler.
        if (pressed_)
            fail(NameOf(pressed_->button) + " pressed but never clicked");
        if (boxes_ != after)
            fail("the boxes changed unseen: logged " + Described(boxes_) + ", found " +
                 Described(after));
    }

    // Moves the list out, so it can be called only on a Replay that is being given up.
    std::vector<std::string> violations() && { return std::move(violations_); }

private:
    struct Press {
        ControlId button;
        Boxes before;
    };

    void fail(std::string what) { violations_.push_back(std::move(what)); }

    void changed(ControlId box, const std::u16string& text) {
        // Decides who may write where: an operation may change only txtResult, Clear may change
        // any box, and with neither pressed txtResult must stay as it is.
        const bool inOperation = pressed_ && FormulaOf(pressed_->button);
        const bool inClear = pressed_ && pressed_->button == ControlId::cmdClear;
        if (box == ControlId::txtResult && !inOperation && !inClear)
            fail("txtResult changed to " + QuotedExcerpt(text) + " outside an operation or Clear");
        if (box != ControlId::txtResult && inOperation)
            fail(NameOf(pressed_->button) + " changed " + NameOf(box));
        // Only a change of txtNum2 shows messages. Those found here stay pending, to be judged by
        // the next such change, the click or finish.
        if (box != ControlId::txtNum2 && !pending_.empty())
            fail("messages " + Listed(pending_) + " shown before a change of " + NameOf(box));
        // The model takes the new text first, because the messages owed depend on the boxes as
        // they are after the change.
        switch (box) {
        case ControlId::txtNum1:
            boxes_.num1 = text;
            break;
        case ControlId::txtNum2:
            boxes_.num2 = text;
            break;
        default:
            boxes_.result = text;
            break;
        }
        if (box != ControlId::txtNum2)
            return;
        const std::vector<std::u16string> owed = ChangeCheckMessages(boxes_);
        // Whole lists are compared, so a missing, extra or repeated message counts as broken. For
        // txtNum2 becoming "0" beside an empty txtNum1, exactly one "error" is owed.
        if (pending_ != owed)
            fail("txtNum2 became " + QuotedExcerpt(text) + " with txtNum1 " +
                 QuotedExcerpt(boxes_.num1) + ": shown " + Listed(pending_) + ", owed " +
                 Listed(owed));
        pending_.clear();
    }

    void clicked(ControlId button) {
        // After a click that matches no press, the state is dropped so that finish doesn't report
        // the same trouble again.
        if (!pressed_ || pressed_->button != button) {
            fail(NameOf(button) + " clicked without being pressed");
            pending_.clear();
            pressed_.reset();
            return;
        }
        // Copied before the reset, which would destroy the boxes saved at the press.
        const Press press = *pressed_;
        pressed_.reset();
        if (const std::optional<Formula> formula = FormulaOf(button)) {
            checkOperation(button, *formula, press.before);
            return;
        }
        if (button == ControlId::cmdClear && boxes_ != Boxes{})
            fail("Clear left " + Described(boxes_));
        // Messages shown while Clear emptied txtNum2 were settled by that change, so anything left
        // belongs to the button itself, which owes none.
        if (!pending_.empty())
            fail(NameOf(button) + " showed " + Listed(pending_));
        pending_.clear();
    }

    void checkOperation(ControlId button, Formula formula, const Boxes& before) {
        const auto outcome = OperationOutcome(formula, before, separator_);
        const std::string what = NameOf(button) + " on " + Described(before);
        if (const auto* result = std::get_if<std::u16string>(&outcome)) {
            if (!pending_.empty())
                fail(what + " succeeded but showed " + Listed(pending_));
            // Only the result may differ from the boxes at the press: 7 and 2 divided owe the same
            // entries with "3.5". The end state is compared, not the steps, so a result that was
            // already right needs no logged change.
            Boxes owed = before;
            owed.result = *result;
            if (boxes_ != owed)
                fail(what + " left " + Described(boxes_) +
                     ", owed txtResult=" + QuotedExcerpt(*result));
        } else {
            // A failure owes exactly one message and must leave the boxes equal to those at the
            // press, the old result included.
            const std::vector<std::u16string> owed{
                std::u16string(FailureMessage(std::get<FailureKind>(outcome)))};
            if (pending_ != owed)
                fail(what + " showed " + Listed(pending_) + ", owed " + Listed(owed));
            if (boxes_ != before)
                fail(what + " failed but left " + Described(boxes_));
        }
        pending_.clear();
    }

    Boxes boxes_;
    std::u16string separator_;
    std::optional<Press> pressed_;
    std::vector<std::u16string> pending_;
    std::vector<std::string> violations_;
};

} // namespace

std::vector<std::string> CheckEvent(const Boxes& before, const EventLog& log, const Boxes& after,
                                    std::u16string_view decimalSeparator) {
    Replay replay(before, decimalSeparator);
    for (const LoggedStep& logged : log)
        replay.step(logged);
    replay.finish(after);
    return std::move(replay).violations();
}

// A button added to kOperationButtons counts as logged without a change here.
bool IsLoggedButton(ControlId control) {
    return FormulaOf(control).has_value() || control == ControlId::cmdClear ||
           control == ControlId::cmdExit;
}

} // namespace orvante::monkey
