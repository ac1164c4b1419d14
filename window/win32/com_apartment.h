#pragma once

// COM for the calling thread, single-threaded as a window's thread wants it, for as long as
// this object lives. Failing to start COM is not fatal: only the accessible names need it.

#include "window/win32/win32_api.h"

#include <objbase.h>

namespace orvante::win32 {

class ComApartment {
public:
    ComApartment() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (started_)
            CoUninitialize();
    }

    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool started_;
};

} // namespace orvante::win32
