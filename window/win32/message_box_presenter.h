#pragma once

#include "window/win32/message_box.h"

namespace orvante::win32 {

// MessageBoxW with an OK button only and no icon.
class MessageBoxPresenter final : public MessagePresenter {
public:
    void present(HWND owner, std::u16string_view title, std::u16string_view message) override;
};

} // namespace orvante::win32
