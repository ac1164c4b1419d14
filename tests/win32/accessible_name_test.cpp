// What a screen reader hears from each control of frmCalc, asked the way it asks: the MSAA
// client object of the control's window, through AccessibleObjectFromWindow.

#include "tests/support/row_name.h"
#include "tests/win32/frm_calc_fixture.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>
#include <wrl/client.h>

namespace orvante::win32::test {
namespace {

using Microsoft::WRL::ComPtr;

// CHILDID_SELF asks about the object itself rather than one of its children.
VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// Frees the BSTR; a null one reads as empty.
std::string Taken(BSTR text) {
    // The length comes from the BSTR's own prefix, so an embedded NUL does not shorten the text.
    // The copy has to be made before the string is freed.
    std::string narrow =
        text == nullptr ? std::string()
                        : PrintableText(Utf16Text(std::wstring_view(text, SysStringLen(text))));
    SysFreeString(text);
    return narrow;
}

// A failed call is recorded but does not stop the test, and the pointer returned may be null, so
// callers assert on it before use.
ComPtr<IAccessible> ClientObjectOf(HWND control) {
    ComPtr<IAccessible> object;
    EXPECT_EQ(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                         IID_PPV_ARGS(object.GetAddressOf())),
              S_OK);
    return object;
}

// The system's own object for the window, made without asking the window for one. It is the
// baseline for what the control would say with no name or description of its own.
ComPtr<IAccessible> StandardObjectOf(HWND control) {
    ComPtr<IAccessible> object;
    EXPECT_EQ(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_PPV_ARGS(object.GetAddressOf())),
              S_OK);
    return object;
}

long RoleOf(const ComPtr<IAccessible>& object) {
    VARIANT role{};
    EXPECT_EQ(object->get_accRole(Self(), &role), S_OK);
    // A role may also come back as a string; lVal holds a role constant only when the type is
    // VT_I4.
    EXPECT_EQ(role.vt, VT_I4);
    return role.lVal;
}

long RoleOfKind(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return ROLE_SYSTEM_TEXT;
    case ControlKind::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case ControlKind::Label:
        return ROLE_SYSTEM_STATICTEXT;
    }
    // Reached only by a kind that the switch does not list.
    return ROLE_SYSTEM_CLIENT;
}

bool RunningUnderWine() {
    // Wine's ntdll exports this function and Windows' does not. The module is loaded in every
    // process, so the handle needs no LoadLibrary.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class ScreenReader : public FrmCalcFixture, public ::testing::TestWithParam<ControlLayout> {};

TEST_P(ScreenReader, HearsTheRowsAccessibleName) {
    const ControlLayout& row = GetParam();
    const ComPtr<IAccessible> object = ClientObjectOf(control(row.id));
    ASSERT_NE(object, nullptr);
    BSTR name = nullptr;
    EXPECT_EQ(object->get_accName(Self(), &name), S_OK);
    EXPECT_EQ(Taken(name), PrintableText(row.accessibleName));
}

TEST_P(ScreenReader, HearsTheRoleTheControlHasWithoutAName) {
    const ControlLayout& row = GetParam();
    const ComPtr<IAccessible> object = ClientObjectOf(control(row.id));
    const ComPtr<IAccessible> standard = StandardObjectOf(control(row.id));
    ASSERT_NE(object, nullptr);
    ASSERT_NE(standard, nullptr);
    // Both roles come from the same oleacc, so this comparison also holds where Wine reports a
    // generic role.
    EXPECT_EQ(RoleOf(object), RoleOf(standard));
}

TEST_P(ScreenReader, HearsTheRoleOfAnEditAButtonOrALabel) {
    const ControlLayout& row = GetParam();
    const ComPtr<IAccessible> object = ClientObjectOf(control(row.id));
    ASSERT_NE(object, nullptr);
    const long role = RoleOf(object);
    // Only the generic role is excused, and only under Wine; any other wrong role still fails
    // there.
    if (role == ROLE_SYSTEM_CLIENT && RunningUnderWine())
        GTEST_SKIP() << "Wine's oleacc gives buttons and labels the generic client role";
    EXPECT_EQ(role, RoleOfKind(row.kind));
}

TEST_P(ScreenReader, HearsTheTooltipAsDescription) {
    const ControlLayout& row = GetParam();
    const ComPtr<IAccessible> object = ClientObjectOf(control(row.id));
    ASSERT_NE(object, nullptr);
    BSTR description = nullptr;
    const HRESULT asked = object->get_accDescription(Self(), &description);
    // A row without a tooltip must leave the description as the standard object gives it, result
    // code included, so the test assumes neither an error nor an empty string.
    if (row.tooltip.empty()) {
        const ComPtr<IAccessible> standard = StandardObjectOf(control(row.id));
        ASSERT_NE(standard, nullptr);
        BSTR standardDescription = nullptr;
        EXPECT_EQ(asked, standard->get_accDescription(Self(), &standardDescription));
        EXPECT_EQ(Taken(description), Taken(standardDescription));
    } else {
        EXPECT_EQ(asked, S_OK);
        EXPECT_EQ(Taken(description), PrintableText(row.tooltip));
    }
}

INSTANTIATE_TEST_SUITE_P(FrmCalc, ScreenReader, ::testing::ValuesIn(kFrmCalcControls),
                         orvante::test::RowName{});

class ClientObject : public FrmCalcFixture, public ::testing::Test {};

TEST_F(ClientObject, IsOneObjectWhicheverInterfaceOrTimeItIsAskedFor) {
    const HWND plus = control(ControlId::cmdPlus);
    const ComPtr<IAccessible> object = ClientObjectOf(plus);
    ASSERT_NE(object, nullptr);
    ComPtr<IUnknown> identity;
    // COM identifies an object by its IUnknown pointer alone. Pointers to its other interfaces may
    // differ, so each one is taken back to IUnknown before it is compared.
    ASSERT_EQ(object.As(&identity), S_OK);
    for (const IID& asked :
         {__uuidof(IUnknown), __uuidof(IDispatch), __uuidof(IAccessible), __uuidof(IOleWindow)}) {
        ComPtr<IUnknown> through;
        ASSERT_EQ(object->QueryInterface(asked, reinterpret_cast<void**>(through.GetAddressOf())),
                  S_OK);
        ComPtr<IUnknown> back;
        ASSERT_EQ(through.As(&back), S_OK);
        EXPECT_EQ(back.Get(), identity.Get());
    }

    // The first object is still referenced here, so an equal address means the same object and not
    // a new one in reused memory.
    const ComPtr<IAccessible> again = ClientObjectOf(plus);
    ComPtr<IUnknown> againIdentity;
    ASSERT_EQ(again.As(&againIdentity), S_OK);
    EXPECT_EQ(againIdentity.Get(), identity.Get());

    HWND window = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(object.Get(), &window), S_OK);
    EXPECT_EQ(window, plus);
}

TEST_F(ClientObject, StillAnswersInTheClientsHandsAfterTheControlIsGone) {
    // A raw pointer stands for the client's single reference, given back by the Release at the end
    // of the test.
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(control(ControlId::cmdAVG),
                                         static_cast<DWORD>(OBJID_CLIENT), IID_PPV_ARGS(&object)),
              S_OK);
    // The form goes while that reference is still held. The name asked for below must therefore
    // come from an object that outlives the control's window.
    frmCalc.reset();
    pump();

    BSTR name = nullptr;
    EXPECT_EQ(object->get_accName(Self(), &name), S_OK);
    EXPECT_EQ(Taken(name), PrintableText(LayoutOf(ControlId::cmdAVG).accessibleName));
    object->Release();
}

} // namespace
} // namespace orvante::win32::test
