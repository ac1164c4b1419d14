#pragma once

#include "window/win32/win32_api.h"

#include <string_view>

namespace orvante::win32 {

// Where the window's message boxes go: the real MessageBoxW in the application, a recorder
// in the tests, which cannot dismiss a modal box.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;

    // Modal to owner; returns once the message has been dismissed.
    virtual void present(HWND owner, std::u16string_view title, std::u16string_view message) = 0;

protected:
    MessagePresenter() = default;
    MessagePresenter(const MessagePresenter&) = default;
    MessagePresenter& operator=(const MessagePresenter&) = default;
};

} // namespace orvante::win32
