#pragma once

// The Windows headers in the one order they compile in (windows.h first), and the helpers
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

// A function module exports, looked up at run time; null where missing.
template <class Function> Function ExportedFunction(HMODULE module, const char* name) {
    // Through void (*)(), the one function pointer type every other converts to cleanly.
    using AnyFunction = void (*)();
    return reinterpret_cast<Function>(reinterpret_cast<AnyFunction>(GetProcAddress(module, name)));
}

// Looked up at run time so that the program still starts on Windows 7 and 8; null where missing.
template <class Function> Function User32Function(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 != nullptr ? ExportedFunction<Function>(user32, name) : nullptr;
}

} // namespace orvante::win32
