// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_drawing.h"

#include "app/control_kinds.h"
#include "app/dpi.h"
#include "win/gdi.h"
#include "win/utf16.h"

#include <algorithm>
#include <string>

namespace vantoli::app {
namespace {

// Paints the keyboard picture: rounded keys row by row, then a line of key pairs and a note.
// Positions are worked out in pixels at 96 dpi and scaled just before use, and the fonts are made
// anew for each drawing. Each key shows its two Latin characters in a narrow strip on the left and
// what they produce on the right, Shift above and plain below. Strings stay in UTF-8 until the one
// helper that hands them to GDI.
constexpr COLORREF kKeyFill = 0xF7F7F7;
constexpr COLORREF kKeyEdge = 0xC0C0C0;
constexpr COLORREF kLatinGrey = 0x707070;
// A COLORREF holds its bytes as blue, green, red from the high end: 0xB45F1A is red 0x1A, green
// 0x5F, blue 0xB4.
constexpr COLORREF kShiftedBlue = 0xB45F1A;

win::Font make_font(int points, unsigned dpi, const wchar_t* face) {
    return win::Font(CreateFontW(font_height(points, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

struct Fonts {
    win::Font latin;
    win::Font nepali;
    win::Font text;
};

// DT_NOPREFIX keeps an "&" on a key visible; otherwise DrawTextW would drop it and underline the
// next character. The box is a copy because DrawTextW takes it by a pointer it may write through.
void draw_text(HDC dc, HFONT font, COLORREF colour, std::string_view utf8, RECT box, UINT format) {
    const win::Selected selected(dc, font);
    SetTextColor(dc, colour);
    std::wstring text = win::to_utf16(utf8);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_NOPREFIX);
}

// A key's output: Devanagari in the Nepali font, a name like ZWJ in the small one.
void draw_output(HDC dc, const Fonts& fonts, COLORREF colour, std::string_view text, RECT box) {
    const std::string label = chart_label(text);
    // Every byte of a Devanagari letter in UTF-8 is 0x80 or more, so one such letter sends the
    // whole label to the Nepali font. The cast matters where char is signed: 0xE0 would be
    // negative there and pass as ASCII.
    const bool latin = std::all_of(label.begin(), label.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    draw_text(dc, latin ? fonts.latin.get() : fonts.nepali.get(), colour, label, box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void draw_key(HDC dc, const Fonts& fonts, const ChartKey& key, RECT box, unsigned dpi) {
    {
        // The selections are declared after the brush and pen and so end before them; GDI objects
        // must not be deleted while selected into a DC.
        const win::Brush fill(CreateSolidBrush(kKeyFill));
        const win::GdiObject<HPEN> edge(CreatePen(PS_SOLID, 1, kKeyEdge));
        const win::Selected brush(dc, fill.get());
        const win::Selected pen(dc, edge.get());
        const int round = scale_to_dpi(8, dpi);
        RoundRect(dc, box.left, box.top, box.right, box.bottom, round, round);
    }
    // At 96 dpi a key is 46 by 58: the Latin strip covers x 4 to 16, the outputs x 10 to 44. The
    // outputs' boxes overlap by 4 around the middle (0 to 31 and 27 to 58), giving tall Devanagari
    // signs more room.
    const int inset = scale_to_dpi(4, dpi);
    const int middle = (box.top + box.bottom) / 2;
    const int latin_width = scale_to_dpi(12, dpi);
    const RECT latin_top{box.left + inset, box.top + inset / 2, box.left + inset + latin_width,
                         middle};
    const RECT latin_bottom{box.left + inset, middle, box.left + inset + latin_width,
                            box.bottom - inset / 2};
    draw_text(dc, fonts.latin.get(), kLatinGrey, std::string(1, key.shifted), latin_top,
              DT_LEFT | DT_TOP | DT_SINGLELINE);
    draw_text(dc, fonts.latin.get(), kLatinGrey, std::string(1, key.plain), latin_bottom,
              DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
    const int text_left = box.left + inset + latin_width / 2;
    draw_output(dc, fonts, kShiftedBlue, key.shifted_text,
                RECT{text_left, box.top, box.right - inset / 2, middle + inset / 2});
    draw_output(dc, fonts, kDarkGrey, key.plain_text,
                RECT{text_left, middle - inset / 2, box.right - inset / 2, box.bottom});
}

// Two sequences with keys "ab" and "cd" and texts X and Y give the heading, then "a b = X,   c d =
// Y". The line is empty only before the first sequence, which is how the heading is chosen over
// the comma; no sequences give an empty string.
std::string pairs_line(const LayoutChart& chart) {
    std::string line;
    for (const ChartSequence& s : chart.sequences) {
        line += line.empty() ? "Key pairs, one key after the other:   " : ",   ";
        for (std::size_t i = 0; i < s.keys.size(); ++i)
            line.append(i == 0 ? "" : " ").push_back(s.keys[i]);
        line += " = " + s.text;
    }
    return line;
}

}  // namespace

void draw_layout_chart(HDC dc, const LayoutChart& chart, std::string_view note, unsigned dpi) {
    const Fonts fonts{make_font(9, dpi, L"Segoe UI"), make_font(13, dpi, L"Nirmala UI"),
                      make_font(10, dpi, L"Nirmala UI")};
    // Lets the key's fill show behind the letters instead of a box in the background colour.
    SetBkMode(dc, TRANSPARENT);
    // kRowIndent has four entries, so a fifth row would read past its end; further rows are not
    // drawn.
    for (std::size_t r = 0; r < chart.rows.size() && r < 4; ++r) {
        const int top = kChartTop + static_cast<int>(r) * kRowPitch;
        for (std::size_t k = 0; k < chart.rows[r].size(); ++k) {
            const int left = kChartLeft + kRowIndent[r] + static_cast<int>(k) * kKeyPitch;
            // Both edges are scaled from their 96 dpi positions, so rounding does not add up along
            // a row. The second key of the second row runs from 16 + 75 + 50 = 141 to 187 before
            // scaling.
            const RECT box{scale_to_dpi(left, dpi), scale_to_dpi(top, dpi),
                           scale_to_dpi(left + kKeyWidth, dpi),
                           scale_to_dpi(top + kKeyHeight, dpi)};
            draw_key(dc, fonts, chart.rows[r][k], box, dpi);
        }
    }
    // With pairs this is 72 + 244 + 12 = 328 and the note starts at 354. Without them it is 302,
    // so the note moves up to 328, into the place of the missing line.
    const int below = kChartTop + kChartHeight + 12 - (chart.sequences.empty() ? 26 : 0);
    const RECT pairs{scale_to_dpi(kChartLeft, dpi), scale_to_dpi(below, dpi),
                     scale_to_dpi(kChartLeft + kChartWidth, dpi), scale_to_dpi(below + 24, dpi)};
    draw_text(dc, fonts.text.get(), kDarkGrey, pairs_line(chart), pairs,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const RECT note_box{pairs.left, scale_to_dpi(below + 26, dpi), pairs.right,
                        scale_to_dpi(below + 50, dpi)};
    draw_text(dc, fonts.text.get(), kMidGrey, note, note_box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace vantoli::app
