// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of every page at 96 and 144 dpi, written as BMP files that a build step
// turns into docs/screenshots/settings-*.png.
#include "keyboard.h"
#include "settings_driver.h"
#include "test_paths.h"

#include "store/settings_write.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace vantoli::app::testing {
namespace {

// The client area of `window` as it is on the screen, as a 24-bit bottom-up BMP file.
bool capture_client_area(HWND window, const std::filesystem::path& file) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int width = client.right;
    const int height = client.bottom;

    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const int stride = (width * 3 + 3) & ~3;
    header.biSizeImage = static_cast<DWORD>(stride * height);

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const bool copied =
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY) != FALSE;
    SelectObject(memory, old);

    BITMAPFILEHEADER file_header{};
    file_header.bfType = 0x4D42;
    file_header.bfOffBits = sizeof(file_header) + sizeof(header);
    file_header.bfSize = file_header.bfOffBits + header.biSizeImage;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&file_header), sizeof(file_header));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(static_cast<const char*>(bits), header.biSizeImage);

    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return copied && out.good();
}

// The prefix maps "Segoe UI" to a Latin-only font, and Wine draws shaped Devanagari in
// static text from the control's own font only. While the program starts (it reads the
// font table then), the name is mapped to FreeSans, which has Latin, Devanagari and arrows.
class DevanagariCapableUiFont {
  public:
    DevanagariCapableUiFont() {
        if (!std::filesystem::exists(L"Z:/usr/share/fonts/truetype/freefont/FreeSans.ttf"))
            return;
        wchar_t value[128] = {};
        DWORD size = sizeof(value);
        if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"Segoe UI", RRF_RT_REG_SZ, nullptr, value,
                         &size) == ERROR_SUCCESS)
            previous_ = value;
        set(L"FreeSans");
        changed_ = true;
    }
    ~DevanagariCapableUiFont() { restore(); }
    void restore() {
        if (!changed_)
            return;
        if (previous_)
            set(previous_->c_str());
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"Segoe UI");
        changed_ = false;
    }

  private:
    static void set(const wchar_t* face) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Segoe UI", REG_SZ, face,
                        static_cast<DWORD>((wcslen(face) + 1) * sizeof(wchar_t)));
    }
    static constexpr const wchar_t* kKey = L"Software\\Wine\\Fonts\\Replacements";
    std::optional<std::wstring> previous_;
    bool changed_ = false;
};

void take_screenshots(int dpi) {
    reset_settings_and_files();
    write_file(data_folder() / store::kMyWordsFile,
               "ऋचिका richika\nकाठमाडौं kathmandu ktm\nसगरमाथा sagarmatha everest\nश्रेया श्रेय\n");
    write_file(data_folder() / store::kLearnedFile, "nmste\tनमस्ते\nmero\tमेरी\nghr\tघर\n");
    store::write_dword(store::kLastUpdateCheck, store::now_unix_seconds() - 2 * 86400);

    const ScreenDpi screen(static_cast<DWORD>(dpi));
    DevanagariCapableUiFont font;
    // A release build has a release key, so its Updates page is enabled.
    SettingsProcess program(
        keyed_settings_exe(),
        {{L"VANTOLI_TEST_RELEASE_KEY", L"WGZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmZmY="},
         {L"VANTOLI_TEST_SITE_HOST", L"vantoli.example.org"}});
    font.restore();
    HWND w = program.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(bring_to_front(w));

    const std::filesystem::path folder = host_path(VANTOLI_SCREENSHOT_FOLDER);
    std::filesystem::create_directories(folder);
    const char* names[] = {"typing", "suggestions", "my-words", "updates", "about"};
    const auto file = [&](const char* name) {
        std::string file_name = "settings-";
        file_name.append(name).append("-").append(std::to_string(dpi)).append(".bmp");
        return folder / file_name;
    };
    for (int page = 0; page < 5; ++page) {
        select_page(w, page);
        if (page == 2)
            send_button_press(program.control(401));  // what a save says about each line
        RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Sleep(400);
        EXPECT_TRUE(capture_client_area(w, file(names[page])));
    }
    send_button_press(program.control(512));
    Sleep(400);
    EXPECT_TRUE(capture_client_area(w, file("notices")));
    EXPECT_EQ(program.close(), 0u);
    reset_settings_and_files();
}

TEST(Screenshots, EveryPageAt96Dpi) {
    take_screenshots(96);
}

TEST(Screenshots, EveryPageAt144Dpi) {
    take_screenshots(144);
}

}  // namespace
}  // namespace vantoli::app::testing
