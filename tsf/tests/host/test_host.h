// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calls.h"
#include "context.h"
#include "thread_manager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The test host: plays the Text Services Framework's part for the real
// vanto_tsf.dll, loaded from the folder of the test program, over in-memory
// documents. It drives the service as the framework does (key tests and key
// downs, the preserved key, focus changes, composition termination,
// deactivation) and lets a test look at the documents and fail any call.
namespace vantoli::tsf::host {

inline constexpr TfClientId kClientId = 7;
// The height of the band at the top of the host's window that answers as its title bar.
inline constexpr int kTitleBand = 30;

struct Keys {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool caps_lock = false;
    bool extended = false;
};

// A key that reached the application instead of being eaten by the service,
// with the document text at that moment.
struct AppKey {
    UINT key;
    bool down;
    std::string text;
    LPARAM data = 0;
};

// A mouse message that reached the host's window, with the document text then.
struct AppClick {
    UINT message;
    std::string text;
};

enum class MouseButton { Left, Right };

// A copy of a window's pixels.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first

    COLORREF at(int x, int y) const;
    // Writes a 32-bit BMP file.
    bool save(const std::wstring& path) const;
};
Screenshot capture(HWND window);

// The library's window of this class on the test's desktop, if any.
HWND find_window(const wchar_t* window_class);
RECT window_rect(HWND window);
int screen_dpi();

// Where the host finds the library: next to the test program, or where the
// registry's class entry (in the program's own registry view) says, through
// COM as the framework finds it.
enum class Library { NextToProgram, Registered };

class TestHost {
  public:
    explicit TestHost(Library library = Library::NextToProgram);
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    ~TestHost();

    // The library's exports.
    HRESULT get_class_object(REFCLSID clsid, REFIID riid, void** out) const;
    bool can_unload() const;

    // Creates the service through the class factory and activates it.
    HRESULT activate();
    HRESULT create_service();
    void deactivate();
    // Deactivates if needed and drops every reference the host holds, so that
    // the service and the library's objects can go.
    void release_all();
    // Drops every reference the host holds without deactivating the service,
    // as a thread that ends without deactivating does.
    void abandon();
    // release_all, then a new thread manager and one new focused context.
    void reset();
    ITfTextInputProcessorEx* service() const { return service_.get(); }
    HostThreadMgr& thread_manager() { return *thread_manager_; }

    // Documents. The host starts with one focused context.
    HostContext& context() { return *focused_; }
    HostContext& add_context();
    // A thread manager focus change to `context`.
    void focus(HostContext& context);
    // The document ends its composition by itself.
    void terminate_composition();

    // One key press: the preserved key, or a key test followed by the key
    // itself when the service wants it. Returns whether the service ate it.
    bool press(UINT key, Keys keys = {});
    // Types ASCII text key by key, as on a US keyboard.
    void type(std::string_view text);
    const std::vector<AppKey>& app_keys() const { return app_keys_; }

    // The focused document.
    std::string text();
    std::optional<Span> composition();
    Span caret();
    // Runs of characters that carry a display attribute atom.
    std::vector<std::pair<Span, LONG>> attribute_runs();
    std::optional<LONG> open_close();
    void set_open_close(std::optional<LONG> value);

    // A real, focused window of the host that receives input sent to the
    // desktop; keys arriving there go through the service as the framework
    // would pass them.
    HWND open_window();
    // Handles the window's messages for `milliseconds`.
    void pump(DWORD milliseconds);
    // A click at a screen point through the system's input queue; with `hold`
    // the button stays down while the messages are handled, then goes up.
    void click(POINT at, MouseButton button = MouseButton::Left, bool hold = false);
    const std::vector<AppClick>& app_clicks() const { return app_clicks_; }

    std::vector<ComPtr<HostContext>>& contexts() { return contexts_; }

  private:
    friend LRESULT CALLBACK host_window_proc(HWND, UINT, WPARAM, LPARAM);
    bool framework_key_down(UINT key, LPARAM data);
    void after_call();

    HDESK desktop_ = nullptr;
    bool com_ = false;
    std::unique_ptr<CategoryMgrRegistration> categories_;
    HMODULE library_ = nullptr;
    Library source_;
    ComPtr<ITfTextInputProcessorEx> service_;
    ComPtr<HostThreadMgr> thread_manager_;
    std::vector<ComPtr<HostContext>> contexts_;
    HostContext* focused_ = nullptr;
    bool activated_ = false;
    HWND window_ = nullptr;
    std::vector<AppKey> app_keys_;
    std::vector<AppClick> app_clicks_;
};

// The Windows user's temporary folder and the service's debug log in it.
std::wstring temp_folder();
std::string read_debug_log();
void delete_debug_log();
std::vector<std::string> debug_log_messages();

}  // namespace vantoli::tsf::host
