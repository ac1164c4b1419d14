#pragma once

#include "window/win32/controls_from_layout.h"
#include "window/win32/native_text.h"

#include <string>
#include <vector>

namespace orvante::win32::test {

// Stands in for MessageBoxW, which a test cannot dismiss. Records each message with what the
// window looked like while it was up.
// Hand it to the window as std::ref(recorder).
class RecordingPresenter {
public:
    struct Shown {
        std::u16string title;
        std::u16string message;
        std::u16string num1;
        std::u16string num2;
        std::u16string result;
        HWND focus;
    };

    void operator()(HWND owner, std::u16string_view title, std::u16string_view message) {
        shown.push_back({std::u16string(title), std::u16string(message),
                         BoxText(owner, ControlId::txtNum1), BoxText(owner, ControlId::txtNum2),
                         BoxText(owner, ControlId::txtResult), GetFocus()});
    }

    std::vector<Shown> shown;

private:
    static std::u16string BoxText(HWND owner, ControlId box) {
        return WindowText(GetDlgItem(owner, CommandIdOf(box)));
    }
};

} // namespace orvante::win32::test
