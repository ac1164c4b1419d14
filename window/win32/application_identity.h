#pragma once

#include "window/win32/win32_api.h"

namespace orvante::win32 {

// frmCalc's window class, carrying the icon of ORVANTE.exe's resources; its name and version
// are in the same resources. Registering it again is harmless: tests create one window after
// another in the same process.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure);

} // namespace orvante::win32
