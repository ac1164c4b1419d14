#include "calc/prepare_process.h"
#include "window/application_info.h"
#include "window/win32/com_apartment.h"
#include "window/win32/message_loop.h"
#include "window/win32/native_text.h"
#include "window/win32/win32_calculator_window.h"

#include <exception>
#include <string>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    orvante::PrepareProcess();
    try {
        const orvante::win32::ComApartment apartment; // screen readers ask the controls through COM
        orvante::win32::Win32CalculatorWindow frmCalc(instance);
        frmCalc.show(showCommand);
        return orvante::win32::RunMessageLoop(frmCalc.handle());
    } catch (const std::exception&) {
        // Only reached when Windows refuses to create the window at all.
        const std::wstring title = orvante::win32::WideText(orvante::kApplicationTitle);
        MessageBoxW(nullptr, L"The calculator window could not be created.", title.c_str(), MB_OK);
        return 1;
    }
}
