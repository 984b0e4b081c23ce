// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_host.h"

#include "document_mgr.h"

#include "win/utf16.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantoli::tsf::host {
namespace {

using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();

// GetProcAddress returns a generic function type, and the step through `void (*)()` keeps GCC from
// warning about a cast between unlike function types. A missing export comes back as null, which
// callers must check.
template <class Function>
Function export_of(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// Built from the path of the running program, so the current directory does not matter.
std::wstring library_path() {
    wchar_t buffer[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return (std::filesystem::path(buffer).parent_path() / L"vanto_tsf.dll").wstring();
}

// The CLSID of the text service.
constexpr CLSID kServiceClsid = {
    0x70a2cdbf, 0xc3c8, 0x4296, {0xad, 0xba, 0x89, 0x69, 0x6b, 0x99, 0x9b, 0x4d}};

// In a key state array the high bit of a byte means the key is held; the low bit is the toggle
// state.
constexpr BYTE kDown = 0x80;

// The keyboard state the thread sees for one key press.
class KeyState {
  public:
    // Starts from the thread's present state, so keys not named here keep theirs. The destructor
    // restores the saved array, so the object must live as long as the calls that should see the
    // modifiers.
    explicit KeyState(const Keys& keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        std::copy(std::begin(saved_), std::end(saved_), state);
        // Each modifier is set under its general and its left-hand code, so asking for either
        // gives the same answer.
        const auto set = [&](int key, bool down) { state[key] = down ? kDown : 0; };
        set(VK_SHIFT, keys.shift);
        set(VK_LSHIFT, keys.shift);
        set(VK_CONTROL, keys.ctrl);
        set(VK_LCONTROL, keys.ctrl);
        set(VK_MENU, keys.alt);
        set(VK_LMENU, keys.alt);
        // Caps Lock is marked as toggled on, not as held down.
        state[VK_CAPITAL] = keys.caps_lock ? 1 : 0;
        SetKeyboardState(state);
    }
    KeyState(const KeyState&) = delete;
    KeyState& operator=(const KeyState&) = delete;
    ~KeyState() { SetKeyboardState(saved_); }

  private:
    BYTE saved_[256] = {};
};

// Builds the lParam of a key-down message: a repeat count of 1, the scan code from bit 16 up, and
// bit 24 for an extended key. Scan code 0x1E gives 0x001E0001, or 0x011E0001 when extended.
LPARAM key_data(UINT key, bool extended) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    return static_cast<LPARAM>(1u | (scan << 16) | (extended ? 1u << 24 : 0u));
}

struct TypedKey {
    UINT key;
    bool shift;
};

// Finds the key and Shift state that type a character on a US keyboard. Letter keys have the codes
// of the capitals, so 'c' becomes 'A' + 2, which is 'C', without Shift. A character outside the
// ranges and the table, such as a newline, gives nothing.
std::optional<TypedKey> key_for(char c) {
    if (c >= 'a' && c <= 'z')
        return TypedKey{static_cast<UINT>('A' + (c - 'a')), false};
    if (c >= 'A' && c <= 'Z')
        return TypedKey{static_cast<UINT>(c), true};
    if (c >= '0' && c <= '9')
        return TypedKey{static_cast<UINT>(c), false};
    static const std::pair<char, TypedKey> others[] = {
        {' ', {VK_SPACE, false}},     {'.', {VK_OEM_PERIOD, false}},
        {',', {VK_OEM_COMMA, false}}, {';', {VK_OEM_1, false}},
        {':', {VK_OEM_1, true}},      {'/', {VK_OEM_2, false}},
        {'?', {VK_OEM_2, true}},      {'[', {VK_OEM_4, false}},
        {'{', {VK_OEM_4, true}},      {']', {VK_OEM_6, false}},
        {'}', {VK_OEM_6, true}},      {'\'', {VK_OEM_7, false}},
        {'"', {VK_OEM_7, true}},      {'-', {VK_OEM_MINUS, false}},
        {'_', {VK_OEM_MINUS, true}},  {'=', {VK_OEM_PLUS, false}},
        {'+', {VK_OEM_PLUS, true}},   {'`', {VK_OEM_3, false}},
        {'~', {VK_OEM_3, true}},      {'\\', {VK_OEM_5, false}},
        {'|', {VK_OEM_5, true}},      {'!', {'1', true}},
        {'@', {'2', true}},           {'#', {'3', true}},
        {'$', {'4', true}},           {'%', {'5', true}},
        {'^', {'6', true}},           {'&', {'7', true}},
        {'*', {'8', true}},           {'(', {'9', true}},
        {')', {'0', true}},           {'<', {VK_OEM_COMMA, true}},
        {'>', {VK_OEM_PERIOD, true}},
    };
    for (const auto& [character, typed] : others) {
        if (character == c)
            return typed;
    }
    return std::nullopt;
}

// A window procedure has no `this`, so it finds its host here. It is null until open_window sets
// it, and one host at a time can receive the window's input.
TestHost* g_window_host = nullptr;

}  // namespace

// Plays the application's part: it records keys and clicks together with the document text at that
// moment, so a test can tell whether the service changed the text before or after the input
// arrived. Key-downs that the service ate never get here, because pump drops them before dispatch.
LRESULT CALLBACK host_window_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (g_window_host == nullptr)
        return DefWindowProcW(window, message, w, l);
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: {
            const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
            g_window_host->app_keys_.push_back(
                {static_cast<UINT>(w), down, g_window_host->text(), l});
            return 0;
        }
        // Recorded, not acted on: a caption click would start moving the window.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONUP:
            g_window_host->app_clicks_.push_back({message, g_window_host->text()});
            return 0;
        // The top band stands for a title bar (Wine without a window manager
        // sends no mouse input to a real one).
        case WM_NCHITTEST: {
            // The position is in screen coordinates and can be negative with several monitors, so
            // each half is read as a signed short.
            POINT point{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
            ScreenToClient(window, &point);
            // Presses in this band then arrive as the WM_NC button messages recorded above.
            if (point.y >= 0 && point.y < kTitleBand)
                return HTCAPTION;
            return DefWindowProcW(window, message, w, l);
        }
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

// The order matters: SetThreadDesktop fails once the thread owns a window, and starting a COM
// apartment can create one, so the desktop comes first.
TestHost::TestHost(Library library) : source_(library) {
    // A desktop of its own: input that the service sends (replayed keys and
    // clicks) reaches only this process's windows, never another test's.
    const std::wstring name = L"vantoli-tsf-test-" + std::to_wstring(GetCurrentProcessId());
    desktop_ = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    // If the switch fails the test runs on the desktop it started on, and the null handle tells
    // the destructor there is nothing to close.
    if (desktop_ != nullptr && !SetThreadDesktop(desktop_)) {
        CloseDesktop(desktop_);
        desktop_ = nullptr;
    }
    com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    categories_ = std::make_unique<CategoryMgrRegistration>();
    if (source_ == Library::NextToProgram)
        library_ = LoadLibraryW(library_path().c_str());
    thread_manager_ = make_host<HostThreadMgr>();
    focused_ = &add_context();
}

TestHost::~TestHost() {
    // The service has to be let go before can_unload is asked, since a COM library does not agree
    // to unload while its objects are alive.
    release_all();
    // The window goes with the process: destroying the active window makes
    // Wine look for another one to activate, which takes seconds.
    g_window_host = nullptr;
    categories_.reset();
    // A library that still reports itself in use stays loaded, because unmapping it would leave
    // its remaining objects without code. For a registered library library_ is not loaded here, so
    // this step does not apply.
    if (library_ != nullptr && can_unload())
        FreeLibrary(library_);
    if (com_)
        CoUninitialize();
    if (desktop_ != nullptr) {
        // Wine's helper process for the desktop would otherwise linger for a
        // while, holding the test's output open.
        PostMessageW(GetDesktopWindow(), WM_CLOSE, 0, 0);
        CloseDesktop(desktop_);
    }
}

// A registered service is found through COM's registration; otherwise the library's own export is
// called directly. Without that export the result is E_FAIL.
HRESULT TestHost::get_class_object(REFCLSID clsid, REFIID riid, void** out) const {
    if (source_ == Library::Registered)
        return CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, riid, out);
    const auto get = export_of<GetClassObject>(library_, "DllGetClassObject");
    return get ? get(clsid, riid, out) : E_FAIL;
}

bool TestHost::can_unload() const {
    // COM loaded a registered library, and unloads it itself.
    const HMODULE loaded =
        source_ == Library::Registered ? GetModuleHandleW(L"vanto_tsf.dll") : library_;
    const auto can = export_of<CanUnloadNow>(loaded, "DllCanUnloadNow");
    return can != nullptr && can() == S_OK;
}

HRESULT TestHost::create_service() {
    ComPtr<IClassFactory> factory;
    HRESULT hr = get_class_object(kServiceClsid, IID_IClassFactory, factory.put_void());
    if (SUCCEEDED(hr))
        hr = factory->CreateInstance(nullptr, __uuidof(ITfTextInputProcessorEx),
                                     service_.put_void());
    return hr;
}

// Creates the service on the first call and reuses it afterwards, so activating again after
// deactivate reaches the same object.
HRESULT TestHost::activate() {
    if (!service_) {
        const HRESULT hr = create_service();
        if (FAILED(hr))
            return hr;
    }
    HRESULT hr;
    {
        Calls::ServiceScope scope(calls());
        hr = service_->ActivateEx(thread_manager_.get(), kClientId, 0);
        // Edits that the service asked for during ActivateEx run here, before activate returns.
        after_call();
    }
    // After a failure the service object is kept but not marked active, so release_all drops it
    // without calling Deactivate.
    activated_ = SUCCEEDED(hr);
    return hr;
}

// Does nothing without a service. The service object itself is kept, and activate can be called on
// it again.
void TestHost::deactivate() {
    if (!service_)
        return;
    Calls::ServiceScope scope(calls());
    service_->Deactivate();
    after_call();
    activated_ = false;
}

// The order follows the dependencies: the service is deactivated while the thread manager and
// contexts still work, then released, and only then are those shut down.
void TestHost::release_all() {
    if (activated_)
        deactivate();
    service_.reset();
    thread_manager_->shutdown();
    for (const auto& context : contexts_)
        context->shutdown();
}

// Clearing the flag first makes release_all skip Deactivate, so the service is dropped as if its
// host had vanished.
void TestHost::abandon() {
    activated_ = false;
    release_all();
}

// Starts over with a new thread manager and one empty context, keeping the library, the desktop
// and the window. References from add_context end here, and focused_ must be set again because
// clearing the list leaves it pointing at an old context.
void TestHost::reset() {
    release_all();
    contexts_.clear();
    app_keys_.clear();
    app_clicks_.clear();
    thread_manager_ = make_host<HostThreadMgr>();
    focused_ = &add_context();
}

// The list holds pointers, so the returned reference stays good when more contexts are added,
// until reset clears them.
HostContext& TestHost::add_context() {
    contexts_.push_back(make_host<HostContext>(kClientId));
    return *contexts_.back();
}

// The focus moves even when the service has no event sink; there is then nobody to tell.
void TestHost::focus(HostContext& context) {
    focused_ = &context;
    if (ITfThreadMgrEventSink* sink = thread_manager_->event_sink()) {
        // The service may remove its sink while handling the call, so a separate pointer is held
        // until the call is over.
        const auto held = ComPtr<ITfThreadMgrEventSink>::copy(sink);
        const auto document = make_host<HostDocumentMgr>(&context);
        Calls::ServiceScope scope(calls());
        held->OnSetFocus(document.get(), nullptr);
        after_call();
    }
}

// Ends the composition from outside the service, as an application can, then runs whatever edits
// the service requested in response.
void TestHost::terminate_composition() {
    Calls::ServiceScope scope(calls());
    focused_->terminate_composition();
    after_call();
}

// Runs the queued edits of every context, not just the focused one. The edits must not lead to
// add_context or reset, which would change the list during the loop.
void TestHost::after_call() {
    for (const auto& context : contexts_)
        context->run_waiting_edits();
}

// Offers a key in the framework's order: preserved keys, then the key event sink, then the
// application. Returns whether the service ate it; a key that passes the sink uneaten is recorded
// in app_keys_ with the text as it stands afterwards.
bool TestHost::press(UINT key, Keys keys) {
    // Must stay in scope through the calls below, as the service can ask for the modifier state at
    // any point in them.
    const KeyState state(keys);
    const LPARAM data = key_data(key, keys.extended);
    const bool chord_ctrl = keys.ctrl && !keys.alt && !keys.shift;
    for (const PreservedKey& preserved : thread_manager_->preserved()) {
        // Only plain Ctrl chords are matched. A match ends the key press here whatever the service
        // answers, so the ordinary key calls are not made for it.
        if (chord_ctrl && preserved.key.uVKey == key &&
            preserved.key.uModifiers == TF_MOD_CONTROL) {
            const auto sink = ComPtr<ITfKeyEventSink>::copy(thread_manager_->key_sink());
            BOOL eaten = FALSE;
            if (sink) {
                Calls::ServiceScope scope(calls());
                sink->OnPreservedKey(focused_, preserved.guid, &eaten);
                after_call();
            }
            return eaten != FALSE;
        }
    }
    const bool eaten = framework_key_down(key, data);
    if (!eaten)
        app_keys_.push_back({key, true, text(), data});
    return eaten;
}

// Asks OnTestKeyDown first and sends OnKeyDown only if the test said the key would be eaten.
// Without a key sink no key is eaten.
bool TestHost::framework_key_down(UINT key, LPARAM data) {
    const auto sink = ComPtr<ITfKeyEventSink>::copy(thread_manager_->key_sink());
    if (!sink)
        return false;
    const auto context = ComPtr<HostContext>::copy(focused_);
    Calls::ServiceScope scope(calls());
    BOOL eaten = FALSE;
    sink->OnTestKeyDown(context.get(), key, data, &eaten);
    if (eaten) {
        // Reset so that OnKeyDown gives the final answer: if the test says TRUE and OnKeyDown says
        // FALSE, the key goes on to the application.
        eaten = FALSE;
        sink->OnKeyDown(context.get(), key, data, &eaten);
    }
    after_call();
    return eaten != FALSE;
}

// Presses one key per character and sends no key-up. Characters that key_for does not know are
// skipped without a sign.
void TestHost::type(std::string_view text) {
    for (const char c : text) {
        const auto typed = key_for(c);
        if (typed) {
            Keys keys;
            keys.shift = typed->shift;
            press(typed->key, keys);
        }
    }
}

std::string TestHost::text() {
    return win::to_utf8(focused_->document().text());
}

std::optional<Span> TestHost::composition() {
    return focused_->open_composition();
}

Span TestHost::caret() {
    return focused_->document().selection();
}

// Joins neighbouring characters with equal attributes into runs. Values 7, 7, none, 9 give {0, 2}
// with 7 and {3, 4} with 9; equal values on both sides of a gap stay two runs.
std::vector<std::pair<Span, LONG>> TestHost::attribute_runs() {
    std::vector<std::pair<Span, LONG>> runs;
    const Document& document = focused_->document();
    for (std::size_t i = 0; i < document.text().size(); ++i) {
        const std::optional<LONG> value = document.attribute_at(i);
        if (!value)
            continue;
        const auto at = static_cast<LONG>(i);
        if (!runs.empty() && runs.back().first.end == at && runs.back().second == *value)
            runs.back().first.end = at + 1;
        else
            runs.push_back({{at, at + 1}, *value});
    }
    return runs;
}

std::optional<LONG> TestHost::open_close() {
    return thread_manager_->compartment(GUID_COMPARTMENT_KEYBOARD_OPENCLOSE).number();
}

void TestHost::set_open_close(std::optional<LONG> value) {
    thread_manager_->compartment(GUID_COMPARTMENT_KEYBOARD_OPENCLOSE).set_number(value);
}

// Creates the window once and returns the same one on later calls.
HWND TestHost::open_window() {
    if (window_ != nullptr)
        return window_;
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = host_window_proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"VantoliTestDocument";
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // The result is not needed: if the class exists from an earlier host, registering fails but
    // the class can still be used.
    RegisterClassW(&window_class);
    window_ = CreateWindowExW(0, window_class.lpszClassName, L"Document",
                              WS_POPUP | WS_BORDER | WS_VISIBLE, 40, 40, 600, 400, nullptr, nullptr,
                              window_class.hInstance, nullptr);
    // Set after creation, so the messages sent while the window is being made get the default
    // handling.
    g_window_host = this;
    SetForegroundWindow(window_);
    SetFocus(window_);
    pump(200);
    return window_;
}

// Runs the message loop for about the given time. WM_KEYDOWN goes to the service first and is
// dropped if eaten; other messages, key-ups included, go straight to their window.
void TestHost::pump(DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_KEYDOWN &&
                framework_key_down(static_cast<UINT>(message.wParam), message.lParam))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Checked only after the queue is empty, so even pump(0) handles what is already waiting.
        if (GetTickCount64() >= end)
            break;
        // Sleeps until input arrives, but for 10 ms at most, so the end time is noticed without a
        // busy loop.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void TestHost::click(POINT at, MouseButton button, bool hold) {
    SetCursorPos(at.x, at.y);
    pump(50);
    const bool left = button == MouseButton::Left;
    INPUT inputs[2]{};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
    // A held click handles messages for 300 ms between press and release, so the service can act
    // while the button is down. Otherwise both go in one SendInput call, which keeps other input
    // from falling between them.
    if (hold) {
        SendInput(1, &inputs[0], sizeof(INPUT));
        pump(300);
        SendInput(1, &inputs[1], sizeof(INPUT));
    } else {
        SendInput(2, inputs, sizeof(INPUT));
    }
    pump(300);
}

// Pixels hold red in the high byte and blue in the low one, while a COLORREF is the other way
// round: 0x00FF8000 becomes RGB(255, 128, 0). Keep x below width, as only the combined index is
// checked.
COLORREF Screenshot::at(int x, int y) const {
    const std::uint32_t pixel = pixels.at(static_cast<std::size_t>(y * width + x));
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool Screenshot::save(const std::wstring& path) const {
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    const auto bytes = static_cast<DWORD>(pixels.size() * sizeof(std::uint32_t));
    info.biSize = sizeof(info);
    info.biWidth = width;
    // A negative height marks the rows as running from the top down, the order in which capture
    // stores them.
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    file.bfType = 0x4D42;
    // The pixels follow directly after the two headers, at byte 14 + 40 = 54. Rows of 32-bit
    // pixels need no padding, so they are written in one block.
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + bytes;
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(bytes));
    // A file that could not be opened leaves the stream in error, so the writes do nothing and the
    // result is false.
    return static_cast<bool>(out);
}

// Copies a window, its frame included, into memory as 32-bit pixels. A window without a size, or a
// handle that is not a window, gives a screenshot with no pixels.
Screenshot capture(HWND window) {
    Screenshot shot;
    RECT rect{};
    GetWindowRect(window, &rect);
    shot.width = rect.right - rect.left;
    shot.height = rect.bottom - rect.top;
    if (shot.width <= 0 || shot.height <= 0)
        return shot;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shot.width;
    info.bmiHeader.biHeight = -shot.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC source = GetWindowDC(window);
    const HDC memory = CreateCompatibleDC(source);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width, shot.height, source, 0, 0, SRCCOPY);
    // GDI may still have the copy queued, and `bits` is read directly, so the queue has to be
    // finished first.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    shot.pixels.assign(pixels, pixels + shot.width * shot.height);
    // The top byte carries no colour and its content is not dependable, so it is cleared to let
    // pixels be compared as plain numbers.
    for (std::uint32_t& pixel : shot.pixels)
        pixel &= 0x00FFFFFFu;
    // A bitmap cannot be deleted properly while it is selected into a device context, so the old
    // one goes back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return shot;
}

// Looks only at top-level windows and matches the class, not the title; null when there is none.
HWND find_window(const wchar_t* window_class) {
    return FindWindowExW(nullptr, nullptr, window_class, nullptr);
}

RECT window_rect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

int screen_dpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

std::wstring temp_folder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    return std::wstring(buffer, length);
}

// A missing log reads as an empty string, the same as an empty one.
std::string read_debug_log() {
    std::ifstream file(std::filesystem::path(temp_folder()) / L"Vantoli-debug.log",
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// An absent log is not an error, so this can be called before a test that may or may not have one
// to remove.
void delete_debug_log() {
    DeleteFileW((std::filesystem::path(temp_folder()) / L"Vantoli-debug.log").c_str());
}

std::vector<std::string> debug_log_messages() {
    std::vector<std::string> messages;
    std::istringstream lines(read_debug_log());
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first colon followed by a space ends the prefix: "12:30:01 x: ready: yes" gives
        // "ready: yes". A line without one is kept whole.
        const std::size_t colon = line.find(": ");
        messages.push_back(colon == std::string::npos ? line : line.substr(colon + 2));
    }
    return messages;
}

}  // namespace vantoli::tsf::host
