#include "window/win32/accessible_name.h"

#include "window/win32/control_subclass.h"
#include "window/win32/live_region.h"
#include "window/win32/native_text.h"

#include <atomic>
#include <memory>
#include <new>
#include <oleacc.h>
#include <servprov.h>
#include <string>
#include <utility>
#include <wrl/client.h>

namespace orvante::win32 {
namespace {

using Microsoft::WRL::ComPtr;

// Distinct from every other subclass of the same controls.
constexpr UINT_PTR kAccessibleNameSubclassId = 0x4D534141; // "MSAA"

bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT CopyText(const std::wstring& text, BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// A control's MSAA client object with a name of our choosing: it answers get_accName, and
// get_accDescription where it has one, and hands every other question to the standard object
// that CreateStdAccessibleObject makes for the control, so role, state and location stay
// those of an edit, a button or a label. A live control's object also leads UI Automation to its
// LiveSetting (live_region.h).
//
// COM interfaces have no virtual destructor: Release deletes the object as its own class.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class NamedAccessible final : public IAccessible, public IOleWindow, public IServiceProvider {
public:
    NamedAccessible(HWND control, ComPtr<IAccessible> standard, std::wstring name,
                    std::wstring description, bool live)
        : control_(control), standard_(std::move(standard)), name_(std::move(name)),
          description_(std::move(description)), live_(live) {}

    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown, one identity for all three interfaces of IAccessible, IOleWindow and
    // IServiceProvider.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (interfaceId == __uuidof(IUnknown) || interfaceId == __uuidof(IDispatch) ||
            interfaceId == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
        } else if (interfaceId == __uuidof(IOleWindow)) {
            *object = static_cast<IOleWindow*>(this);
        } else if (interfaceId == __uuidof(IServiceProvider)) {
            *object = static_cast<IServiceProvider*>(this);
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

    // IDispatch. The standard object's type information describes IAccessible, so calls by
    // DISPID reach this object's own methods, the name among them.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count,
                                            LCID locale, DISPID* ids) override {
        return standard_->GetIDsOfNames(interfaceId, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID interfaceId, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* badArgument) override {
        if (interfaceId != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        ComPtr<ITypeInfo> info;
        if (const HRESULT found = standard_->GetTypeInfo(0, locale, &info); found < 0)
            return found;
        return DispInvoke(static_cast<IAccessible*>(this), info.Get(), member, flags, parameters,
                          result, exception, badArgument);
    }

    // IAccessible: the name and description of the control itself are ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child))
            return standard_->get_accName(child, name);
        return CopyText(name_, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!IsSelf(child) || description_.empty())
            return standard_->get_accDescription(child, description);
        return CopyText(description_, description);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* helpFile, VARIANT child,
                                               long* topic) override {
        return standard_->get_accHelpTopic(helpFile, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

    // IOleWindow, by which WindowFromAccessibleObject finds the control.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (window == nullptr)
            return E_POINTER;
        *window = control_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IServiceProvider, by which UI Automation finds a live control's IAccessibleEx. The other
    // controls have none, as before: UI Automation then reads them through MSAA alone.
    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID interfaceId,
                                           void** object) override {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!live_ || service != __uuidof(IAccessibleEx))
            return E_NOINTERFACE;
        const ComPtr<IAccessibleEx> region = PoliteLiveRegion(static_cast<IAccessible*>(this));
        if (!region)
            return E_OUTOFMEMORY;
        return region->QueryInterface(interfaceId, object);
    }

private:
    // Only Release ends it.
    ~NamedAccessible() = default;

    std::atomic<ULONG> references_{1};
    HWND control_;
    ComPtr<IAccessible> standard_;
    // Copies: a client may keep the object after the control is gone.
    std::wstring name_;
    std::wstring description_;
    bool live_;
};
#pragma GCC diagnostic pop

// Null when there is no standard object to wrap or no memory. An empty description leaves
// the standard object's.
ComPtr<IAccessible> NamedClientObject(HWND control, std::u16string_view name,
                                      std::u16string_view description, bool live) {
    ComPtr<IAccessible> standard;
    if (CreateStdAccessibleObject(control, OBJID_CLIENT, IID_PPV_ARGS(standard.GetAddressOf())) < 0)
        return nullptr;
    ComPtr<IAccessible> named;
    try {
        named.Attach(new NamedAccessible(control, std::move(standard), WideText(name),
                                         WideText(description), live));
    } catch (const std::bad_alloc&) {
        // The control then answers as if it had no name.
    }
    return named;
}

// The name is served by our own client object, not set by dynamic annotation (IAccPropServices),
// because Wine's oleacc, under which the Windows checks run, answers every annotation call with
// E_NOTIMPL and leaves the control unnamed.
class NamedControl final : public ControlSubclass {
public:
    NamedControl(std::u16string_view name, std::u16string_view description, bool live)
        : name_(name), description_(description), live_(live) {}

    ~NamedControl() override {
        // COM's stub holds the object for clients in other processes: cut them off, so the
        // object goes with the control.
        if (clientObject_)
            CoDisconnectObject(clientObject_.Get(), 0);
    }

    LRESULT onMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept override {
        // The object id is a 32-bit value however wide lParam is.
        if (message == WM_GETOBJECT &&
            static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
            if (!clientObject_)
                clientObject_ = NamedClientObject(control, name_, description_, live_);
            if (clientObject_) {
                const LRESULT answer =
                    LresultFromObject(__uuidof(IAccessible), wParam, clientObject_.Get());
                if (static_cast<HRESULT>(answer) >= 0)
                    return answer;
            }
        }
        return DefSubclassProc(control, message, wParam, lParam);
    }

private:
    std::u16string name_;
    std::u16string description_;
    bool live_;
    // One object for every question, so clients can compare what they get; made when first
    // asked for.
    ComPtr<IAccessible> clientObject_;
};

} // namespace

void AttachAccessibleName(HWND control, std::u16string_view name, std::u16string_view description,
                          bool live) {
    SubclassControl(control, kAccessibleNameSubclassId,
                    std::make_unique<NamedControl>(name, description, live));
}

} // namespace orvante::win32
