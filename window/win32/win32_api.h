#pragma once

// The Windows headers in the one order they compile in (windows.h first), and the two helpers
// every file here needs from them.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <system_error>

namespace orvante::win32 {

[[noreturn]] inline void ThrowLastError(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// Looked up at run time so that the program still starts on Windows 7 and 8; null where missing.
template <class Function> Function User32Function(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr)
        return nullptr;
    // Through void (*)(), the one function pointer type every other converts to cleanly.
    using AnyFunction = void (*)();
    return reinterpret_cast<Function>(reinterpret_cast<AnyFunction>(GetProcAddress(user32, name)));
}

} // namespace orvante::win32
