// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate list as the framework's UI element: a program that draws the
// list itself reads it, moves the selection, commits and aborts through it,
// and no window of the service appears; a program that lets the service draw
// gets both the element and the window.

#include "service_test.h"

#include "win/tsf_ui_declarations.h"
#include "win/utf16.h"

#include <cmath>
#include <string>
#include <vector>

namespace vantoli::tsf::host {
namespace {

// The tests act as a program that finds the open candidate list through the UI element manager and
// calls it directly, then compare the document text, the composition and the service's own window.
// SetUp opens the host window but leaves activation to each test, so that program_draws can be set
// beforehand. The element and the keyboard drive the same list, so a change made through one shows
// in the other.
class CandidateElementTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        host.open_window();
    }
    HostUIElementMgr& elements() { return host.thread_manager().ui_elements(); }
    // Null when no element is open or it lacks the interface. The returned pointer holds its own
    // reference, so a test can still call the element after the list has ended.
    ComPtr<ITfCandidateListUIElementBehavior> list() {
        ComPtr<ITfCandidateListUIElementBehavior> behaviour;
        if (ITfUIElement* element = elements().open_element())
            element->QueryInterface(__uuidof(ITfCandidateListUIElementBehavior),
                                    behaviour.put_void());
        return behaviour;
    }
    static std::vector<std::string> entries(ITfCandidateListUIElement* element) {
        std::vector<std::string> result;
        UINT count = 0;
        element->GetCount(&count);
        for (UINT i = 0; i < count; ++i) {
            BSTR text = nullptr;
            // A string that cannot be read is left out, which makes the result shorter than the
            // count. Freeing is right in either case, as SysFreeString accepts null.
            if (SUCCEEDED(element->GetString(i, &text)))
                result.push_back(win::to_utf8(std::wstring(text, SysStringLen(text))));
            SysFreeString(text);
        }
        return result;
    }
    static UINT selection(ITfCandidateListUIElement* element) {
        // Starts at a value no test expects, so a call that writes nothing is not mistaken for
        // entry 0.
        UINT index = 99;
        element->GetSelection(&index);
        return index;
    }
    static bool window_shown() {
        const HWND window = find_window(L"VantoliCandidates");
        // Popup::hide keeps the window, so finding it does not yet mean that it is on screen.
        return window != nullptr && IsWindowVisible(window);
    }
};

TEST_F(CandidateElementTest, AProgramThatDrawsTheListReadsAndDrivesIt) {
    elements().program_draws = true;
    ASSERT_EQ(host.activate(), S_OK);
    host.type("namaste");
    host.pump(100);
    const auto element = list();
    ASSERT_TRUE(element) << "the list is begun as a candidate-list element";
    EXPECT_FALSE(window_shown());
    // Starts as the opposite of the expected answer, so the check also proves that IsShown wrote
    // it.
    BOOL shown = TRUE;
    EXPECT_EQ(element->IsShown(&shown), S_OK);
    EXPECT_FALSE(shown);

    const std::vector<std::string> words = entries(element.get());
    // Entries 0, 1 and 2 are all used below, so at least three are needed.
    ASSERT_GT(words.size(), 2u);
    EXPECT_EQ(words[0], "नमस्ते");
    EXPECT_EQ(selection(element.get()), 0u);
    EXPECT_EQ(host.text(), words[0]);
    UINT pages = 0;
    UINT first = 9;
    // Room for one page start is enough here: the whole list is one page beginning at entry 0.
    EXPECT_EQ(element->GetPageIndex(&first, 1, &pages), S_OK);
    EXPECT_EQ(pages, 1u);
    EXPECT_EQ(first, 0u);

    // Noted before the key, so that only an update caused by the move can raise the count.
    const int updates = elements().updates();
    host.press(VK_DOWN);
    EXPECT_EQ(selection(element.get()), 1u);
    EXPECT_GT(elements().updates(), updates);
    DWORD flags = 0;
    element->GetUpdatedFlags(&flags);
    EXPECT_TRUE(flags & TF_CLUIE_SELECTION);
    EXPECT_EQ(host.text(), words[1]) << "the word in the document follows the selection";

    EXPECT_EQ(element->SetSelection(2), S_OK);
    EXPECT_EQ(selection(element.get()), 2u);
    EXPECT_EQ(host.text(), words[2]);
    // The size is one past the last index: five words have the indices 0 to 4, and 5 is refused.
    EXPECT_EQ(element->SetSelection(static_cast<UINT>(words.size())), E_INVALIDARG);

    // Finalize commits the entry selected last, so the text stays at words[2] while the
    // composition ends.
    EXPECT_EQ(element->Finalize(), S_OK);
    EXPECT_EQ(host.text(), words[2]);
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_EQ(elements().open_element(), nullptr) << "the element ends with the list";
    EXPECT_EQ(elements().ended(), 1);
    EXPECT_FALSE(window_shown());
}

TEST_F(CandidateElementTest, AbortKeepsTheLettersAsTyped) {
    elements().program_draws = true;
    ASSERT_EQ(host.activate(), S_OK);
    host.type("ma");
    const auto element = list();
    ASSERT_TRUE(element);
    // Moves off the first entry, so Abort has a chosen word to replace with the plain letters.
    host.press(VK_DOWN);
    EXPECT_EQ(element->Abort(), S_OK);
    EXPECT_EQ(host.text(), "म") << "as Esc: the letters as the rules give them";
    EXPECT_FALSE(host.composition().has_value());
    EXPECT_EQ(elements().open_element(), nullptr);
}

// The service's window shows the same entries: one row each, the first selected.
TEST_F(CandidateElementTest, AProgramThatLetsTheServiceDrawGetsTheWindowToo) {
    ASSERT_EQ(host.activate(), S_OK);
    host.type("namaste");
    host.pump(100);
    const auto element = list();
    ASSERT_TRUE(element);
    ASSERT_TRUE(window_shown());
    BOOL shown = FALSE;
    element->IsShown(&shown);
    EXPECT_TRUE(shown);
    const RECT rect = window_rect(find_window(L"VantoliCandidates"));
    const double scale = screen_dpi() / 96.0;
    const auto rows = entries(element.get()).size();
    // The fixed part and one row are rounded separately, as whole pixels. At 120 dots per inch the
    // scale is 1.25, so five rows give 63 + 5 * 45 = 288.
    EXPECT_EQ(rect.bottom - rect.top,
              std::lround(50 * scale) + static_cast<long>(rows) * std::lround(36 * scale));
    // Committing with Space has to end both forms of the list, the window and the element.
    host.press(VK_SPACE);
    EXPECT_FALSE(window_shown());
    EXPECT_EQ(elements().open_element(), nullptr);
}

TEST_F(CandidateElementTest, DeactivationEndsTheElementAndLeavesItInert) {
    elements().program_draws = true;
    ASSERT_EQ(host.activate(), S_OK);
    host.type("namaste");
    const auto element = list();
    ASSERT_TRUE(element);
    // The test keeps its reference across this call, as a program might that has not yet let go of
    // the element.
    host.deactivate();
    EXPECT_EQ(elements().open_element(), nullptr);
    EXPECT_EQ(host.text(), "नमस्ते") << "the word is committed";
    EXPECT_EQ(element->Finalize(), E_FAIL);
    // Even index 0, valid while the list was open, is refused now.
    EXPECT_EQ(element->SetSelection(0), E_INVALIDARG);
}

}  // namespace
}  // namespace vantoli::tsf::host
