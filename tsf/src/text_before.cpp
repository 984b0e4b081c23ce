// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_before.h"

#include "com_ptr.h"
#include "edit_session.h"

#include "win/utf16.h"

#include <algorithm>
#include <array>

namespace vantoli::tsf {
namespace {

// More than a few words back: enough for the word before and what kind it is.
constexpr LONG kCharsBefore = 64;

bool is_low_surrogate(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::optional<std::string> text_before_selection(TfEditCookie cookie, ITfContext* context) {
    TF_SELECTION selection{};
    ULONG fetched = 0;
    if (FAILED(context->GetSelection(cookie, kDefaultSelection, 1, &selection, &fetched)))
        return std::nullopt;
    const auto selected = ComPtr<ITfRange>::adopt(fetched == 1 ? selection.range : nullptr);
    if (!selected)
        return std::nullopt;
    // What is typed replaces a selection, so the text before its start counts.
    ComPtr<ITfRange> before;
    if (FAILED(selected->Clone(before.put())) || !before ||
        FAILED(before->Collapse(cookie, TF_ANCHOR_START)))
        return std::nullopt;
    TF_HALTCOND no_halt{nullptr, TF_ANCHOR_START, 0};
    LONG shifted = 0;
    if (FAILED(before->ShiftStart(cookie, -kCharsBefore, &shifted, &no_halt)))
        return std::nullopt;
    std::array<WCHAR, kCharsBefore> chars{};
    ULONG length = 0;
    if (FAILED(before->GetText(cookie, 0, chars.data(), static_cast<ULONG>(chars.size()), &length)))
        return std::nullopt;
    std::wstring_view text(chars.data(), std::min<ULONG>(length, chars.size()));
    // The shift may have stopped inside a character written as two units.
    if (!text.empty() && is_low_surrogate(text.front()))
        text.remove_prefix(1);
    return win::to_utf8(text);
}

}  // namespace vantoli::tsf
