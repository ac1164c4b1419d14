// What the desktop sees of the application: what a screen reader hears from each control,
// asked the way it asks, through the MSAA client object of the control's window, and what it is
// told of each result.

#include "tests/support/row_name.h"
#include "tests/win32/failing_task_allocator.h"
#include "tests/win32/frm_calc_fixture.h"
#include "window/frm_calc_layout.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <servprov.h>
#include <string>
#include <uiautomationclient.h>
#include <uiautomationcore.h>
#include <vector>
#include <wrl/client.h>

namespace orvante::win32::test {
namespace {

using Microsoft::WRL::ComPtr;

// Rows print as their names.
using orvante::test::PrintTo;

VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// Frees the BSTR; a null one reads as empty.
std::string Taken(BSTR text) {
    std::string narrow =
        text == nullptr ? std::string()
                        : PrintableText(Utf16Text(std::wstring_view(text, SysStringLen(text))));
    SysFreeString(text);
    return narrow;
}

ComPtr<IAccessible> ClientObjectOf(HWND control) {
    ComPtr<IAccessible> object;
    EXPECT_EQ(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                         IID_PPV_ARGS(object.GetAddressOf())),
              S_OK);
    return object;
}

ComPtr<IAccessible> StandardObjectOf(HWND control) {
    ComPtr<IAccessible> object;
    EXPECT_EQ(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_PPV_ARGS(object.GetAddressOf())),
              S_OK);
    return object;
}

long RoleOf(const ComPtr<IAccessible>& object) {
    VARIANT role{};
    EXPECT_EQ(object->get_accRole(Self(), &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    return role.lVal;
}

bool RunningUnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The role a screen reader hears for each kind of control: the standard object's. Windows
// gives each kind its own; Wine's oleacc knows the edit but gives buttons and labels the
// generic client role. Under Wine, then, the button and label rows check Wine and not ORVANTE:
// a window whose buttons reported the client role themselves would pass them. The edit's row,
// the role against the standard object's, and the name and description rows test ORVANTE's
// own answers wherever they run.
struct KindRole {
    ControlKind kind;
    long onWindows;
    long underWine;
};

// clang-format off
constexpr KindRole kKindRoles[] = {
    {ControlKind::TextBox,    ROLE_SYSTEM_TEXT,       ROLE_SYSTEM_TEXT},
    {ControlKind::PushButton, ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_CLIENT},
    {ControlKind::Label,      ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_CLIENT},
};
// clang-format on

long ExpectedRoleOf(ControlKind kind) {
    const bool underWine = RunningUnderWine();
    for (const KindRole& row : kKindRoles) {
        if (row.kind == kind)
            return underWine ? row.underWine : row.onWindows;
    }
    ADD_FAILURE() << "no role row for control kind " << static_cast<int>(kind);
    return 0;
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
    EXPECT_EQ(RoleOf(object), RoleOf(standard));
}

TEST_P(ScreenReader, HearsTheRoleOfAnEditAButtonOrALabel) {
    const ControlLayout& row = GetParam();
    const ComPtr<IAccessible> object = ClientObjectOf(control(row.id));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(RoleOf(object), ExpectedRoleOf(row.kind))
        << (RunningUnderWine() ? "under Wine" : "on Windows");
}

TEST_P(ScreenReader, HearsTheTooltipAsDescription) {
    const ControlLayout& row = GetParam();
    const ComPtr<IAccessible> object = ClientObjectOf(control(row.id));
    ASSERT_NE(object, nullptr);
    BSTR description = nullptr;
    const HRESULT asked = object->get_accDescription(Self(), &description);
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

// UI Automation's question for what MSAA cannot say, asked as its MSAA proxy asks it.
TEST_P(ScreenReader, HearsALiveBoxAsAPoliteLiveRegionAndNoOtherControl) {
    constexpr long kPolite = 1; // LiveSetting's Polite in the SDK
    const ControlLayout& row = GetParam();
    const ComPtr<IAccessible> object = ClientObjectOf(control(row.id));
    ASSERT_NE(object, nullptr);
    ComPtr<IServiceProvider> services;
    ASSERT_EQ(object.As(&services), S_OK);
    ComPtr<IAccessibleEx> extension;
    const HRESULT found =
        services->QueryService(__uuidof(IAccessibleEx), IID_PPV_ARGS(extension.GetAddressOf()));
    if (!row.live) {
        EXPECT_EQ(found, E_NOINTERFACE);
        EXPECT_EQ(extension, nullptr);
        return;
    }
    ASSERT_EQ(found, S_OK);
    ASSERT_NE(extension, nullptr);
    // Its count falls with each Release, or it would never be freed, nor the client object it
    // holds.
    const ULONG held = extension->AddRef();
    EXPECT_EQ(extension->Release(), held - 1);

    ComPtr<IRawElementProviderSimple> element;
    ASSERT_EQ(extension.As(&element), S_OK);
    VARIANT live{};
    ASSERT_EQ(element->GetPropertyValue(UIA_LiveSettingPropertyId, &live), S_OK);
    EXPECT_EQ(live.vt, VT_I4);
    EXPECT_EQ(live.lVal, kPolite);
    VARIANT name{};
    ASSERT_EQ(element->GetPropertyValue(UIA_NamePropertyId, &name), S_OK);
    EXPECT_EQ(name.vt, VT_EMPTY) << "the name is MSAA's to give";

    ComPtr<IAccessible> pair;
    LONG child = -1;
    EXPECT_EQ(extension->GetIAccessiblePair(nullptr, &child), E_POINTER);
    EXPECT_EQ(extension->GetIAccessiblePair(pair.GetAddressOf(), nullptr), E_POINTER);
    EXPECT_EQ(pair, nullptr);
    ASSERT_EQ(extension->GetIAccessiblePair(pair.GetAddressOf(), &child), S_OK);
    EXPECT_EQ(child, CHILDID_SELF);
    ComPtr<IUnknown> pairIdentity;
    ComPtr<IUnknown> objectIdentity;
    ASSERT_EQ(pair.As(&pairIdentity), S_OK);
    ASSERT_EQ(object.As(&objectIdentity), S_OK);
    EXPECT_EQ(pairIdentity.Get(), objectIdentity.Get());

    // The proxy turns an element it is handed back into the extension it came from.
    ComPtr<IAccessibleEx> converted;
    ASSERT_EQ(extension->ConvertReturnedElement(element.Get(), converted.GetAddressOf()), S_OK);
    EXPECT_EQ(converted.Get(), extension.Get());
    EXPECT_EQ(extension->ConvertReturnedElement(nullptr, converted.ReleaseAndGetAddressOf()),
              E_POINTER);
    EXPECT_EQ(extension->ConvertReturnedElement(element.Get(), nullptr), E_POINTER);
}

INSTANTIATE_TEST_SUITE_P(Win32Desktop, ScreenReader, ::testing::ValuesIn(kFrmCalcControls),
                         orvante::test::RowName{});

class Win32DesktopClientObject : public FrmCalcFixture, public ::testing::Test {};

TEST_F(Win32DesktopClientObject, IsOneObjectWhicheverInterfaceOrTimeItIsAskedFor) {
    const HWND plus = control(ControlId::cmdPlus);
    const ComPtr<IAccessible> object = ClientObjectOf(plus);
    ASSERT_NE(object, nullptr);
    ComPtr<IUnknown> identity;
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

    const ComPtr<IAccessible> again = ClientObjectOf(plus);
    ComPtr<IUnknown> againIdentity;
    ASSERT_EQ(again.As(&againIdentity), S_OK);
    EXPECT_EQ(againIdentity.Get(), identity.Get());

    HWND window = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(object.Get(), &window), S_OK);
    EXPECT_EQ(window, plus);
    // Asked directly too: WindowFromAccessibleObject would find the control through the
    // standard object's parent even if the object's own answer failed.
    ComPtr<IOleWindow> oleWindow;
    ASSERT_EQ(object.As(&oleWindow), S_OK);
    HWND direct = nullptr;
    EXPECT_EQ(oleWindow->GetWindow(&direct), S_OK);
    EXPECT_EQ(direct, plus);
}

// A count that never falls would keep the object, and the control's standard object with it,
// alive for ever.
TEST_F(Win32DesktopClientObject, CountsEachReleaseDown) {
    const ComPtr<IAccessible> object = ClientObjectOf(control(ControlId::cmdPlus));
    ASSERT_NE(object, nullptr);
    const ULONG held = object->AddRef();
    EXPECT_EQ(object->Release(), held - 1);
}

// Clients that call by dispatch id, as scripts and older screen readers do, reach the same
// name. The standard object lends the type information; where it has none (Wine has none),
// Invoke passes on its error. An interface id other than IID_NULL is refused first.
TEST_F(Win32DesktopClientObject, AnswersItsNameByDispatchId) {
    const HWND plus = control(ControlId::cmdPlus);
    const ComPtr<IAccessible> object = ClientObjectOf(plus);
    ASSERT_NE(object, nullptr);
    const auto invokeName = [&object](REFIID interfaceId, VARIANT* result) {
        VARIANT self = Self();
        DISPPARAMS parameters{&self, nullptr, 1, 0};
        return object->Invoke(DISPID_ACC_NAME, interfaceId, LOCALE_USER_DEFAULT,
                              DISPATCH_PROPERTYGET, &parameters, result, nullptr, nullptr);
    };
    VARIANT result{};
    EXPECT_EQ(invokeName(__uuidof(IAccessible), &result), DISP_E_UNKNOWNINTERFACE);

    ComPtr<ITypeInfo> info;
    const HRESULT typeInfo = StandardObjectOf(plus)->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info);
    const HRESULT invoked = invokeName(IID_NULL, &result);
    if (FAILED(typeInfo)) {
        EXPECT_EQ(invoked, typeInfo);
        return;
    }
    ASSERT_EQ(invoked, S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(Taken(result.bstrVal), PrintableText(LayoutOf(ControlId::cmdPlus).accessibleName));
}

// The control holds its object for as long as it lives, so a client that lets go of every
// reference and asks again finds it whole.
TEST_F(Win32DesktopClientObject, OutlivesEveryClientReferenceWhileTheControlLives) {
    const HWND plus = control(ControlId::cmdPlus);
    ClientObjectOf(plus).Reset();
    const ComPtr<IAccessible> again = ClientObjectOf(plus);
    ASSERT_NE(again, nullptr);
    BSTR name = nullptr;
    EXPECT_EQ(again->get_accName(Self(), &name), S_OK);
    EXPECT_EQ(Taken(name), PrintableText(LayoutOf(ControlId::cmdPlus).accessibleName));
}

TEST_F(Win32DesktopClientObject, StillAnswersInTheClientsHandsAfterTheControlIsGone) {
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(control(ControlId::cmdAVG),
                                         static_cast<DWORD>(OBJID_CLIENT), IID_PPV_ARGS(&object)),
              S_OK);
    frmCalc.reset();
    pump();

    BSTR name = nullptr;
    EXPECT_EQ(object->get_accName(Self(), &name), S_OK);
    EXPECT_EQ(Taken(name), PrintableText(LayoutOf(ControlId::cmdAVG).accessibleName));
    object->Release();
}

// What a screen reader is told of a result, as it would be told: each live region event as a
// WinEvent hook out of context receives it, with the value it then reads from the object, and
// each UI Automation notification as the window raises it.
struct HeardEvent {
    HWND window;
    LONG object;
    LONG child;
    std::string value;
};

struct ToldNotification {
    HWND control;
    int kind;
    int processing;
    std::string text;
    std::string activity;
};

// Hook and notification procedures have no context of their own.
std::vector<HeardEvent> liveRegionEvents;
std::vector<ToldNotification> notifications;
HWND hostProviderWindow = nullptr;
HRESULT notificationAnswer = S_OK;

void CALLBACK RecordLiveRegionEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child,
                                    DWORD, DWORD) {
    HeardEvent heard{window, object, child, {}};
    IAccessible* source = nullptr;
    VARIANT sourceChild{};
    if (AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                  &source, &sourceChild) == S_OK) {
        BSTR value = nullptr;
        if (source->get_accValue(sourceChild, &value) == S_OK)
            heard.value = Taken(value);
        source->Release();
    }
    liveRegionEvents.push_back(heard);
}

// UI Automation's own provider for the window, so that the notification's one argument a test
// cannot make up is real.
HRESULT WINAPI RecordingHostProvider(HWND control, IRawElementProviderSimple** provider) {
    hostProviderWindow = control;
    const auto system = SystemUiaNotification().hostProviderFromHwnd;
    if (system == nullptr) {
        ADD_FAILURE() << "this system has no UiaHostProviderFromHwnd";
        return E_NOTIMPL;
    }
    return system(control, provider);
}

HRESULT WINAPI RecordingNotification(IRawElementProviderSimple* provider, int kind, int processing,
                                     BSTR text, BSTR activity) {
    EXPECT_NE(provider, nullptr);
    notifications.push_back(
        {hostProviderWindow, kind, processing,
         PrintableText(Utf16Text(std::wstring_view(text, SysStringLen(text)))),
         PrintableText(Utf16Text(std::wstring_view(activity, SysStringLen(activity))))});
    return notificationAnswer;
}

// UI Automation that has no provider for the window: it fails, or answers with none.
HRESULT hostProviderAnswer = S_OK;
HRESULT WINAPI NoHostProvider(HWND, IRawElementProviderSimple** provider) {
    *provider = nullptr;
    return hostProviderAnswer;
}

constexpr UiaNotification kNoNotification{};
constexpr UiaNotification kRecordedNotification{RecordingHostProvider, RecordingNotification};
constexpr UiaNotification kNoHostProvider{NoHostProvider, RecordingNotification};

// Listens from the test's construction to its end.
class Listener {
protected:
    Listener() {
        liveRegionEvents.clear();
        notifications.clear();
        hostProviderWindow = nullptr;
        notificationAnswer = S_OK;
        hook_ =
            SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                            RecordLiveRegionEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~Listener() {
        if (hook_ != nullptr)
            UnhookWinEvent(hook_);
    }

    HWINEVENTHOOK hook_ = nullptr;
};

// The numbers are typed key by key, so typing is heard in every row. A message box speaks for
// itself: the rows that show one announce nothing for it.
struct AnnouncementRow {
    std::string_view name;
    std::u16string_view num1;
    std::u16string_view num2;
    std::vector<ControlId> presses;
    std::vector<std::string> announced;
    std::size_t messages = 0;
};

const AnnouncementRow kAnnouncementRows[] = {
    {"Addition", u"12", u"3", {ControlId::cmdPlus}, {"15"}},
    {"SameButtonTwice", u"7", u"2", {ControlId::cmdMult, ControlId::cmdMult}, {"14", "14"}},
    {"TwoOperations", u"7", u"2", {ControlId::cmdPlus, ControlId::cmdMinus}, {"9", "5"}},
    {"TypingOnly", u"7", u"2", {}, {}},
    // Clear empties both boxes, and two zeros say "error".
    {"ClearAfterAResult", u"7", u"2", {ControlId::cmdPlus, ControlId::cmdClear}, {"9"}, 1},
    {"DivisionByZero", u"5", u"0", {ControlId::cmdDiv}, {}, 1},
    {"DivisionByZeroAfterAResult", u"5", u"0", {ControlId::cmdPlus, ControlId::cmdDiv}, {"5"}, 1},
    {"ErrorFromTwoZeros", u"0", u"0", {}, {}, 1},
};

// Enters the row's numbers and presses its buttons.
class Announcement : public Listener,
                     public FrmCalcFixture,
                     public ::testing::TestWithParam<AnnouncementRow> {
protected:
    explicit Announcement(const UiaNotification& uia) : FrmCalcFixture({}, uia) {}

    void play(const AnnouncementRow& row) {
        focus(ControlId::txtNum1);
        for (const char16_t key : row.num1)
            typeKey(key);
        focus(ControlId::txtNum2);
        for (const char16_t key : row.num2)
            typeKey(key);
        for (const ControlId button : row.presses)
            click(button);
        pump();
        EXPECT_EQ(messages.shown.size(), row.messages);
    }
};

// Windows before 10 version 1709, and Wine, have no notification.
class ResultLiveRegionEvent : public Announcement {
protected:
    ResultLiveRegionEvent() : Announcement(kNoNotification) {}
};

TEST_P(ResultLiveRegionEvent, IsRaisedByTheResultBoxOnceForEachResult) {
    const AnnouncementRow& row = GetParam();
    ASSERT_NE(hook_, nullptr);
    play(row);
    std::vector<std::string> values;
    for (const HeardEvent& heard : liveRegionEvents) {
        EXPECT_EQ(heard.window, control(ControlId::txtResult));
        EXPECT_EQ(heard.object, OBJID_CLIENT);
        EXPECT_EQ(heard.child, CHILDID_SELF);
        values.push_back(heard.value);
    }
    EXPECT_EQ(values, row.announced);
}

INSTANTIATE_TEST_SUITE_P(Win32Desktop, ResultLiveRegionEvent,
                         ::testing::ValuesIn(kAnnouncementRows), orvante::test::RowName{});

class ResultNotification : public Announcement {
protected:
    ResultNotification() : Announcement(kRecordedNotification) {}
};

TEST_P(ResultNotification, CarriesEachResultOnceInsteadOfTheLiveRegionEvent) {
    constexpr int kActionCompleted = 2; // NotificationKind_ActionCompleted in the SDK
    constexpr int kMostRecent = 3;      // NotificationProcessing_MostRecent
    const AnnouncementRow& row = GetParam();
    ASSERT_NE(hook_, nullptr);
    play(row);
    std::vector<std::string> texts;
    for (const ToldNotification& told : notifications) {
        EXPECT_EQ(told.control, control(ControlId::txtResult));
        EXPECT_EQ(told.kind, kActionCompleted);
        EXPECT_EQ(told.processing, kMostRecent);
        EXPECT_FALSE(told.activity.empty());
        EXPECT_EQ(told.activity, notifications.front().activity) << "one activity for results";
        texts.push_back(told.text);
    }
    EXPECT_EQ(texts, row.announced);
    EXPECT_TRUE(liveRegionEvents.empty()) << "a result would be heard twice";
}

INSTANTIATE_TEST_SUITE_P(Win32Desktop, ResultNotification, ::testing::ValuesIn(kAnnouncementRows),
                         orvante::test::RowName{});

class Win32DesktopRefusedNotification : public Listener,
                                        public FrmCalcFixture,
                                        public ::testing::Test {
protected:
    Win32DesktopRefusedNotification() : FrmCalcFixture({}, kRecordedNotification) {}
};

TEST_F(Win32DesktopRefusedNotification, LeavesTheResultToTheLiveRegionEvent) {
    ASSERT_NE(hook_, nullptr);
    notificationAnswer = E_NOTIMPL;
    paste(ControlId::txtNum1, u"12");
    paste(ControlId::txtNum2, u"3");
    click(ControlId::cmdPlus);
    ASSERT_EQ(liveRegionEvents.size(), 1u);
    EXPECT_EQ(liveRegionEvents.front().window, control(ControlId::txtResult));
    EXPECT_EQ(liveRegionEvents.front().value, "15");
}

class NoProviderForTheWindow : public Listener,
                               public FrmCalcFixture,
                               public ::testing::TestWithParam<HRESULT> {
protected:
    NoProviderForTheWindow() : FrmCalcFixture({}, kNoHostProvider) {}
};

TEST_P(NoProviderForTheWindow, LeavesTheResultToTheLiveRegionEvent) {
    ASSERT_NE(hook_, nullptr);
    hostProviderAnswer = GetParam();
    paste(ControlId::txtNum1, u"12");
    paste(ControlId::txtNum2, u"3");
    click(ControlId::cmdPlus);
    EXPECT_TRUE(notifications.empty()) << "a notification from no element";
    ASSERT_EQ(liveRegionEvents.size(), 1u);
    EXPECT_EQ(liveRegionEvents.front().window, control(ControlId::txtResult));
    EXPECT_EQ(liveRegionEvents.front().value, "15");
}

INSTANTIATE_TEST_SUITE_P(Win32Desktop, NoProviderForTheWindow, ::testing::Values(E_FAIL, S_OK),
                         [](const ::testing::TestParamInfo<HRESULT>& row) {
                             return row.param == S_OK ? "AnswersWithNone" : "Fails";
                         });

// UI Automation's provider for the window, after which memory runs out at the allocation with
// this number: 1 is the result's text, 2 the activity's name.
int allocationToFail = 0;
HRESULT WINAPI ProviderThenNoMemory(HWND control, IRawElementProviderSimple** provider) {
    const HRESULT answer = RecordingHostProvider(control, provider);
    FailingTaskAllocator::Installed().failAllocation(allocationToFail);
    return answer;
}

class NoMemoryForTheNotification : public Listener,
                                   public FrmCalcFixture,
                                   public ::testing::TestWithParam<int> {
protected:
    NoMemoryForTheNotification()
        : FrmCalcFixture({}, UiaNotification{ProviderThenNoMemory, RecordingNotification}) {}
};

TEST_P(NoMemoryForTheNotification, LeavesTheResultToTheLiveRegionEvent) {
    ASSERT_NE(hook_, nullptr);
    FailingTaskAllocator& allocator = FailingTaskAllocator::Installed();
    ASSERT_TRUE(allocator.active());
    const int refusedBefore = allocator.refused();
    allocationToFail = GetParam();
    paste(ControlId::txtNum1, u"12");
    paste(ControlId::txtNum2, u"3");
    click(ControlId::cmdPlus);
    allocator.failAllocation(0);
    EXPECT_EQ(allocator.refused(), refusedBefore + 1) << "no allocation failed";
    EXPECT_TRUE(notifications.empty()) << "a notification without its text";
    ASSERT_EQ(liveRegionEvents.size(), 1u);
    EXPECT_EQ(liveRegionEvents.front().window, control(ControlId::txtResult));
    EXPECT_EQ(liveRegionEvents.front().value, "15");
}

INSTANTIATE_TEST_SUITE_P(Win32Desktop, NoMemoryForTheNotification, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return row.param == 1 ? "ForItsText" : "ForItsActivity";
                         });

} // namespace
} // namespace orvante::win32::test
