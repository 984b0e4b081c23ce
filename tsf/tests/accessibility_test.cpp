// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets through Active Accessibility: the candidate
// window as a named list of the entries with the selected one marked and an
// event as its selection moves, and the mode hint as an alert named by the
// new mode.

#include "service_test.h"

#include "win/tsf_ui_declarations.h"
#include "win/utf16.h"

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantoli::tsf::host {
namespace {

// The tests press keys in a test host and then look at the popup from outside, as a screen reader
// would: through the IAccessible object that the window hands out and through the events it
// raises. A hook set before activation collects the events in g_events, where received() looks
// them up. Events reach the hook only while the test's thread handles messages, so each check of
// them follows a host.pump.
struct WinEvent {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
// Filled by the hook while a test runs; the hook is called on the test's thread.
std::vector<WinEvent> g_events;

void CALLBACK record_event(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                           DWORD) {
    g_events.push_back({event, window, object, child});
}

// Active Accessibility addresses the parts of an object by number: 0 (CHILDID_SELF) is the object
// itself, and its simple children count from 1.
VARIANT child_id(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::string name_of(IAccessible* object, LONG child) {
    BSTR name = nullptr;
    // The call can succeed and still give no name, so the pointer is tested as well as the result.
    if (FAILED(object->get_accName(child_id(child), &name)) || name == nullptr)
        return "(none)";
    std::string text = win::to_utf8(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

// Role and state have getters of the same signature, so a member pointer picks the one to call. A
// role may also come as a string, hence the type check before lVal is read.
LONG i4_of(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible* object,
           LONG child) {
    VARIANT out;
    VariantInit(&out);
    if (FAILED((object->*get)(child_id(child), &out)) || out.vt != VT_I4)
        return -1;
    return out.lVal;
}

class AccessibilityTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        g_events.clear();
        // Covers every event of all threads in this process. Out of context means that events are
        // queued and handed to record_event when this thread takes its messages, so no hook
        // library is needed.
        hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, record_event, GetCurrentProcessId(),
                                0, WINEVENT_OUTOFCONTEXT);
        host.open_window();
        ASSERT_EQ(host.activate(), S_OK);
    }
    void TearDown() override {
        // Unhooking first keeps the events of the base teardown out of g_events.
        if (hook_)
            UnhookWinEvent(hook_);
        ServiceTest::TearDown();
    }
    static ComPtr<IAccessible> object_of(HWND window, LONG id) {
        ComPtr<IAccessible> object;
        // This sends WM_GETOBJECT to the window, so the shared window procedure and the content's
        // client_object give the answer. The id is negative as a LONG and travels as a DWORD.
        const HRESULT hr = AccessibleObjectFromWindow(window, static_cast<DWORD>(id),
                                                      __uuidof(IAccessible), object.put_void());
        if (FAILED(hr)) {
            // ADD_FAILURE does not stop the test, so the caller gets a null pointer and has to
            // assert on it.
            ADD_FAILURE() << "hr " << std::hex << hr;
            object.reset();
        }
        return object;
    }
    // Finds one match anywhere since the last clear; neither the order nor the number of events is
    // checked.
    static bool received(DWORD event, HWND window, LONG object, LONG child) {
        return std::any_of(g_events.begin(), g_events.end(), [&](const WinEvent& e) {
            return e.event == event && e.window == window && e.object == object && e.child == child;
        });
    }

    HWINEVENTHOOK hook_ = nullptr;
};

TEST_F(AccessibilityTest, CandidateWindowIsANamedListOfTheEntries) {
    host.type("namaste");
    host.pump(100);
    const HWND window = find_window(L"VantoliCandidates");
    ASSERT_NE(window, nullptr);
    const auto list = object_of(window, OBJID_CLIENT);
    ASSERT_TRUE(list);
    EXPECT_EQ(name_of(list.get(), CHILDID_SELF), "Vantoli suggestions");
    EXPECT_EQ(i4_of(&IAccessible::get_accRole, list.get(), CHILDID_SELF), ROLE_SYSTEM_LIST);

    // The same entries as the UI element that programs read.
    ComPtr<ITfCandidateListUIElement> element;
    // An assertion, because the next statement calls through this pointer.
    ASSERT_NE(host.thread_manager().ui_elements().open_element(), nullptr);
    host.thread_manager().ui_elements().open_element()->QueryInterface(
        __uuidof(ITfCandidateListUIElement), element.put_void());
    ASSERT_TRUE(element);
    UINT count = 0;
    element->GetCount(&count);
    long children = 0;
    EXPECT_EQ(list->get_accChildCount(&children), S_OK);
    ASSERT_EQ(children, static_cast<long>(count));
    for (UINT i = 0; i < count; ++i) {
        BSTR text = nullptr;
        element->GetString(i, &text);
        // GetString counts from 0 and the accessible children from 1, so string 0 is compared with
        // child 1.
        EXPECT_EQ(name_of(list.get(), static_cast<LONG>(i) + 1),
                  win::to_utf8(std::wstring(text, SysStringLen(text))));
        SysFreeString(text);
        EXPECT_EQ(i4_of(&IAccessible::get_accRole, list.get(), static_cast<LONG>(i) + 1),
                  ROLE_SYSTEM_LISTITEM);
    }
    EXPECT_EQ(name_of(list.get(), 1), "नमस्ते");
    // The state is a set of bits, and others may be set beside the selected one.
    EXPECT_TRUE(i4_of(&IAccessible::get_accState, list.get(), 1) & STATE_SYSTEM_SELECTED);
    EXPECT_TRUE(received(EVENT_OBJECT_IME_SHOW, window, OBJID_CLIENT, CHILDID_SELF))
        << "the window announces itself as it appears";
    EXPECT_TRUE(received(EVENT_OBJECT_SELECTION, window, OBJID_CLIENT, 1));

    host.press(VK_DOWN);
    host.pump(100);
    // The object is fetched again so that the checks below ask the window as it is after the move.
    const auto moved = object_of(window, OBJID_CLIENT);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(i4_of(&IAccessible::get_accState, moved.get(), 1) & STATE_SYSTEM_SELECTED);
    EXPECT_TRUE(i4_of(&IAccessible::get_accState, moved.get(), 2) & STATE_SYSTEM_SELECTED);
    VARIANT focus;
    EXPECT_EQ(moved->get_accFocus(&focus), S_OK);
    // Down went from the first entry to the second, which is index 1 in the UI element and child 2
    // here.
    EXPECT_EQ(focus.lVal, 2);
    EXPECT_TRUE(received(EVENT_OBJECT_SELECTION, window, OBJID_CLIENT, 2))
        << "the reader hears the selection move";
    EXPECT_TRUE(received(EVENT_OBJECT_IME_CHANGE, window, OBJID_CLIENT, CHILDID_SELF));
    long left = 0, top = 0, width = 0, height = 0;
    // accLocation gives a corner and a size, not two corners. The second row is as wide as the
    // window and begins below its top edge.
    EXPECT_EQ(moved->accLocation(&left, &top, &width, &height, child_id(2)), S_OK);
    const RECT rect = window_rect(window);
    EXPECT_EQ(left, rect.left);
    EXPECT_EQ(width, rect.right - rect.left);
    EXPECT_GT(top, rect.top);
    EXPECT_GT(height, 0);

    // Space commits the word and so closes the list, which must be announced too.
    host.press(VK_SPACE);
    host.pump(100);
    EXPECT_TRUE(received(EVENT_OBJECT_IME_HIDE, window, OBJID_CLIENT, CHILDID_SELF));
}

TEST_F(AccessibilityTest, TheSwitchGivesTheHintTheNewModeAsItsName) {
    // The order matters: the service starts in Nepali, so the first switch gives English and the
    // second returns to Nepali.
    const struct { const char* name; } modes[] = {{"English"}, {"नेपाली"}};
    for (const auto& mode : modes) {
        // Without this, the name change from the first pass could satisfy the check in the second.
        g_events.clear();
        host.press('G', Keys{.ctrl = true});
        host.pump(100);
        const HWND hint = find_window(L"VantoliHint");
        ASSERT_NE(hint, nullptr);
        const auto alert = object_of(hint, OBJID_CLIENT);
        ASSERT_TRUE(alert);
        EXPECT_EQ(name_of(alert.get(), CHILDID_SELF), mode.name);
        EXPECT_EQ(i4_of(&IAccessible::get_accRole, alert.get(), CHILDID_SELF), ROLE_SYSTEM_ALERT);
        EXPECT_TRUE(received(EVENT_OBJECT_NAMECHANGE, hint, OBJID_CLIENT, CHILDID_SELF))
            << mode.name;
    }
}

}  // namespace
}  // namespace vantoli::tsf::host
