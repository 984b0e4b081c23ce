// SPDX-License-Identifier: GPL-3.0-or-later
// The mode icon is drawn at run time with GDI: a filled square with the mode's
// letter, opaque throughout.

#include "mode_icon.h"

#include "palette.h"
#include "ui.h"

#include <string_view>

namespace vantoli::tsf {

win::Icon make_mode_icon(bool nepali) {
    const int side = GetSystemMetrics(SM_CXSMICON) > 0 ? GetSystemMetrics(SM_CXSMICON) : 16;
    const win::MemoryDc dc;
    if (!dc.get())
        return win::Icon();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    win::Bitmap colour(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // All zero: every pixel of the colour image is shown.
    win::Bitmap mask(CreateBitmap(side, side, 1, 1, nullptr));
    if (!colour.get() || !mask.get())
        return win::Icon();
    {
        const win::MemoryDc mask_dc;
        const win::Selected selected(mask_dc.get(), mask.get());
        PatBlt(mask_dc.get(), 0, 0, side, side, BLACKNESS);
    }
    {
        const Palette colours = current_palette();
        const win::Selected selected(dc.get(), colour.get());
        const RECT all{0, 0, side, side};
        fill(dc.get(), all, colours.accent);
        SetBkMode(dc.get(), TRANSPARENT);
        const win::Font font(CreateFontW(-(side * 13 / 16), 0, 0, 0, FW_SEMIBOLD, 0, 0, 0,
                                         DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0,
                                         nepali ? L"Nirmala UI" : L"Segoe UI"));
        const std::wstring_view letter = nepali ? L"\u0905" : L"A";
        draw(dc.get(), font.get(), colours.accent_text, letter, all,
             DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        GdiFlush();
    }
    // The DIB's unused alpha byte would make the icon see-through where GDI
    // left it zero: the whole square is made opaque.
    auto* pixels = static_cast<DWORD*>(bits);
    for (int i = 0; i < side * side; ++i)
        pixels[i] |= 0xFF000000u;
    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmMask = mask.get();
    icon.hbmColor = colour.get();
    return win::Icon(CreateIconIndirect(&icon));
}

}  // namespace vantoli::tsf
