#include "window/win32/live_region.h"

#include <atomic>
#include <new>
#include <uiautomationclient.h>
#include <utility>

namespace orvante::win32 {
namespace {

using Microsoft::WRL::ComPtr;

// COM interfaces have no virtual destructor: Release deletes the object as its own class.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class PoliteLiveRegionProvider final : public IAccessibleEx, public IRawElementProviderSimple {
public:
    explicit PoliteLiveRegionProvider(ComPtr<IAccessible> clientObject)
        : clientObject_(std::move(clientObject)) {}

    PoliteLiveRegionProvider(const PoliteLiveRegionProvider&) = delete;
    PoliteLiveRegionProvider& operator=(const PoliteLiveRegionProvider&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (interfaceId == __uuidof(IUnknown) || interfaceId == __uuidof(IAccessibleEx)) {
            *object = static_cast<IAccessibleEx*>(this);
        } else if (interfaceId == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IAccessibleEx. The control is one element: it has no MSAA children.
    HRESULT STDMETHODCALLTYPE GetObjectForChild(LONG, IAccessibleEx** child) override {
        if (child == nullptr)
            return E_POINTER;
        *child = nullptr;
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE GetIAccessiblePair(IAccessible** object, LONG* child) override {
        if (object == nullptr || child == nullptr)
            return E_POINTER;
        *object = ComPtr<IAccessible>(clientObject_).Detach();
        *child = CHILDID_SELF;
        return S_OK;
    }
    // Without one, the proxy tells elements apart by their IAccessible pairs, which is enough
    // for one element per window.
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
        if (id == nullptr)
            return E_POINTER;
        *id = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ConvertReturnedElement(IRawElementProviderSimple* element,
                                                     IAccessibleEx** converted) override {
        if (element == nullptr || converted == nullptr)
            return E_POINTER;
        return element->QueryInterface(IID_PPV_ARGS(converted));
    }

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        if (options == nullptr)
            return E_POINTER;
        // Calls arrive on the window's thread, where the client object lives.
        *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                                ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
        if (pattern == nullptr)
            return E_POINTER;
        *pattern = nullptr;
        return S_OK;
    }
    // VT_EMPTY: ask MSAA.
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
        if (value == nullptr)
            return E_POINTER;
        VariantInit(value);
        if (property == UIA_LiveSettingPropertyId) {
            value->vt = VT_I4;
            value->lVal = static_cast<long>(LiveSetting::Polite);
        }
        return S_OK;
    }
    // The window's own provider is the MSAA proxy's business.
    HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        if (host == nullptr)
            return E_POINTER;
        *host = nullptr;
        return S_OK;
    }

private:
    // Only Release ends it.
    ~PoliteLiveRegionProvider() = default;

    std::atomic<ULONG> references_{1};
    ComPtr<IAccessible> clientObject_;
};
#pragma GCC diagnostic pop

} // namespace

ComPtr<IAccessibleEx> PoliteLiveRegion(IAccessible* clientObject) {
    ComPtr<IAccessibleEx> region;
    try {
        region.Attach(new PoliteLiveRegionProvider(clientObject));
    } catch (const std::bad_alloc&) {
        // The control then reads as no live region.
    }
    return region;
}

} // namespace orvante::win32
