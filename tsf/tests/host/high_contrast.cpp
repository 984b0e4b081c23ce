// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_contrast.h"

#include <cstring>

namespace vantoli::tsf::host {
namespace {

// Replaces four system colours and makes the loaded vanto_tsf.dll see high contrast switched on,
// by overwriting its import slot for SystemParametersInfoW. The constructor saves the colours and
// the old slot value before it changes them, and the destructor puts back whichever of the two
// changes succeeded. The library must be loaded before a HighContrastTheme is constructed, or only
// the colours change. The order of this array also fixes which saved and new colour belongs to
// which element.
constexpr INT kElements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT};

BOOL WINAPI answer_high_contrast_on(UINT action, UINT size, void* value, UINT flags) {
    if (action != SPI_GETHIGHCONTRAST)
        return SystemParametersInfoW(action, size, value, flags);
    auto* contrast = static_cast<HIGHCONTRASTW*>(value);
    // As with the real call, cbSize must be filled in beforehand. A null or wrongly sized
    // structure is refused and not written to.
    if (contrast == nullptr || contrast->cbSize != sizeof(HIGHCONTRASTW))
        return FALSE;
    contrast->dwFlags = HCF_HIGHCONTRASTON | HCF_AVAILABLE;
    contrast->lpszDefaultScheme = nullptr;
    return TRUE;
}

// The slot in `module`'s import table through which it calls `function` of user32.
void** user32_import(HMODULE module, const char* function) {
    // A module handle is the address the module is loaded at, so the offsets in its headers are
    // added to it.
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0)
        return nullptr;
    for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         entry->Name != 0; ++entry) {
        if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), "user32.dll") != 0)
            continue;
        // The first array keeps the imported names and the second holds the addresses the loader
        // filled in. They run in step, so the name at index 3 belongs to the slot at index 3.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* by_name =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

// The import table may be read-only once loaded, so its page is made writable for the store and
// then gets its old protection back. On false the slot is unchanged.
bool write_slot(void** slot, void* value) {
    DWORD previous = 0;
    if (!VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &previous))
        return false;
    *slot = value;
    VirtualProtect(slot, sizeof(void*), previous, &previous);
    return true;
}

}  // namespace

HighContrastTheme::HighContrastTheme() {
    for (int i = 0; i < 4; ++i)
        saved_colours_[i] = GetSysColor(kElements[i]);
    const COLORREF colours[] = {kWindow, kWindowText, kHighlight, kHighlightText};
    colours_set_ = SetSysColors(4, kElements, colours) != FALSE;
    const HMODULE library = GetModuleHandleW(L"vanto_tsf.dll");
    void** slot = library ? user32_import(library, "SystemParametersInfoW") : nullptr;
    if (slot == nullptr)
        return;
    void* const previous = *slot;
    // The members are set only after the write succeeds, so a non-null import_ means there is a
    // slot to restore.
    if (write_slot(slot, reinterpret_cast<void*>(&answer_high_contrast_on))) {
        import_ = slot;
        saved_import_ = previous;
    }
}

HighContrastTheme::~HighContrastTheme() {
    if (import_ != nullptr)
        write_slot(import_, saved_import_);
    if (colours_set_)
        SetSysColors(4, kElements, saved_colours_);
}

}  // namespace vantoli::tsf::host
