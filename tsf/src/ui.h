#pragma once

#include "field_group.h"
#include "text_service.h"
#include "win/gdi.h"

#include "engine/candidate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the candidate window and the mode hint share: window classes and
// procedure, colours, scale, fonts, placement, and the per-thread state.
namespace vantoli::tsf {

namespace colour {
inline constexpr COLORREF kBackground = RGB(255, 255, 255);
inline constexpr COLORREF kAccent = RGB(0, 56, 147);
inline constexpr COLORREF kText = RGB(27, 31, 39);
inline constexpr COLORREF kMuted = RGB(91, 99, 114);
inline constexpr COLORREF kRule = RGB(223, 227, 234);
inline constexpr COLORREF kSelection = RGB(238, 243, 251);
inline constexpr COLORREF kBadge = RGB(238, 240, 244);
inline constexpr COLORREF kBorder = RGB(201, 206, 216);
}  // namespace colour

inline constexpr wchar_t kCandidateClass[] = L"VantoliCandidates";
inline constexpr wchar_t kHintClass[] = L"VantoliHint";
inline constexpr UINT_PTR kHintTimer = 1;

// The copy of the engine's list that the candidate window shows.
struct ShownList {
    std::string typed;
    std::vector<Candidate> entries;
    std::size_t selected = 0;
};

struct MouseHookSlot {
    HHOOK hook = nullptr;
    ComPtr<TextService> service;
};

// One per thread of the host program, created empty on first use and dropped
// (releasing the service it holds) when the thread ends.
struct ThreadUiState {
    // One of the thread's popups: made on first need, destroyed at deactivation.
    struct Window {
        bool exists = false;
        HWND handle = nullptr;

        // Makes the window of `window_class` (registering the classes the first
        // time) unless it exists: a popup that never takes the focus. False
        // when it cannot be made.
        bool ensure(const wchar_t* window_class);
        // Moves it to `at` with this size, topmost, without activating it, and
        // has it repainted whole.
        void show_at(POINT at, int width, int height) const;
        void hide() const;
        void destroy();
    };
    Window hint;
    bool hint_nepali = true;  // the mode the hint shows
    Window candidates;
    FieldGroup<ShownList> shown;
    FieldGroup<MouseHookSlot> mouse_hook;
};
ThreadUiState& thread_ui();

// The screen's vertical dots per inch divided by 96.
double ui_scale();
// n·s rounded to the nearest integer, halves away from zero.
int scaled(int n, double scale);

struct Fonts {
    win::Font word;
    win::Font strong;
    win::Font small;
};
// Made for each measurement or paint and deleted right after.
Fonts make_fonts(double scale);

// The width of `text` drawn on one line in `font`.
int text_width(HDC dc, HFONT font, std::wstring_view text);

// The top-left corner for a window of this size next to `anchor`: below it,
// or above it near the bottom of the work area, kept inside the work area.
POINT place_near(const RECT& anchor, int width, int height, int gap);
// The caret that the foreground thread reports, in screen coordinates.
std::optional<RECT> caret_from_gui_thread();

// Painting: a solid rectangle, a one-pixel frame, and text in a font and colour.
void fill(HDC dc, const RECT& rect, COLORREF colour);
void frame(HDC dc, const RECT& rect, COLORREF colour);
void draw(HDC dc, HFONT font, COLORREF colour, std::wstring_view text, RECT rect, UINT format);

}  // namespace vantoli::tsf
