// Ends with an unhandled access violation, as a test program that crashes does.

#include <windows.h>

int main() {
    RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
    return 0;
}
