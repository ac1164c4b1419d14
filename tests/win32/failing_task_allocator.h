#pragma once

// COM's task allocator running out of memory on cue: once armed, the allocation with the given
// number (1 for the next) fails, through the malloc spy COM offers for the purpose. BSTRs come
// from that allocator, so SysAllocStringLen fails too; their cache is switched off first, or a
// freed string would be handed out again without asking.
//
// One spy for the rest of the process: COM keeps a spy until every allocation made under it is
// freed, which some of COM's own may never be.

#include "window/win32/win32_api.h"

#include <objbase.h>

namespace orvante::win32::test {

// COM interfaces have no virtual destructor: COM objects end in Release, never by delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class FailingTaskAllocator final : public IMallocSpy {
public:
    static FailingTaskAllocator& Installed() {
        static auto* const spy = new FailingTaskAllocator;
        return *spy;
    }
    FailingTaskAllocator(const FailingTaskAllocator&) = delete;
    FailingTaskAllocator& operator=(const FailingTaskAllocator&) = delete;

    bool active() const { return registered_; }
    // Counts from the next allocation; 0 fails none.
    void failAllocation(int number) { countdown_ = number; }
    int refused() const { return refused_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (id != IID_IUnknown && id != IID_IMallocSpy) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IMallocSpy*>(this);
        return S_OK;
    }
    // Never freed, so not counted.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // A zero answer to a request that is not empty makes the allocation fail.
    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T size) override {
        if (countdown_ > 0 && --countdown_ == 0) {
            ++refused_;
            return 0;
        }
        return size;
    }
    void* STDMETHODCALLTYPE PostAlloc(void* actual) override { return actual; }
    void* STDMETHODCALLTYPE PreFree(void* request, BOOL) override { return request; }
    void STDMETHODCALLTYPE PostFree(BOOL) override {}
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* request, SIZE_T size, void** newRequest,
                                        BOOL) override {
        *newRequest = request;
        return size;
    }
    void* STDMETHODCALLTYPE PostRealloc(void* actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreGetSize(void* request, BOOL) override { return request; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* request, BOOL) override { return request; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int actual) override { return actual; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}

private:
    FailingTaskAllocator() {
        using SetOaNoCache = void(WINAPI*)();
        if (const HMODULE oleaut = LoadLibraryW(L"oleaut32.dll"); oleaut != nullptr) {
            const auto noCache = ExportedFunction<SetOaNoCache>(oleaut, "SetOaNoCache");
            if (noCache != nullptr) {
                noCache();
                registered_ = CoRegisterMallocSpy(this) == S_OK;
            }
        }
    }
    ~FailingTaskAllocator() = default;

    bool registered_ = false;
    int countdown_ = 0;
    int refused_ = 0;
};
#pragma GCC diagnostic pop

} // namespace orvante::win32::test
