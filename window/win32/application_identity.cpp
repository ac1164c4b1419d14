/*
 * Describes one window class, with a large and a small icon taken from the same resource, and
 * registers it; a class that already exists counts as success, and other failures throw.
 */
#include "window/win32/application_identity.h"

#include "window/win32/resource_ids.h"

namespace orvante::win32 {

void RegisterWindowClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ORVANTE_ICON_RESOURCE_ID));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(ORVANTE_ICON_RESOURCE_ID), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    // An existing class stays as it was first registered, so a later call's procedure does not
    // replace the first one's.
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        ThrowLastError("RegisterClassExW");
}

} // namespace orvante::win32
