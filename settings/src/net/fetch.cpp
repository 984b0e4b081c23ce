// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/fetch.h"

#include "net/address.h"
#include "signed_files/address.h"
#include "win/utf16.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <vector>

namespace vantoli::net {
namespace {

using Failure = Result<std::string>;

// One WinHTTP handle, closed when it goes; declared in the order of opening so
// that request, connection and session close in that order.
class InternetHandle {
  public:
    // Takes over the handle, null included: a failed open gives an object that tests false and
    // closes nothing.
    explicit InternetHandle(HINTERNET h) : handle_(h) {}
    // A copy would close the same handle a second time.
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    ~InternetHandle() {
        if (handle_ != nullptr)
            WinHttpCloseHandle(handle_);
    }
    HINTERNET get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

  private:
    HINTERNET handle_;
};

std::string with_code(const char* what) {
    // Reads the thread's last error, so it has to run before another Windows call can replace that
    // value.
    return std::string(what) + " (" + win32_error_code_text(GetLastError()) + ")";
}

using Clock = std::chrono::steady_clock;

// The platform's time-outs, each cut to what is left of the whole fetch's time.
class Deadline {
  public:
    // The end is fixed once, here, so all later steps draw on the same time instead of each
    // getting a fresh allowance.
    explicit Deadline(std::chrono::milliseconds allowed) : end_(Clock::now() + allowed) {}

    bool passed() const { return Clock::now() >= end_; }

    int cut(int ms) const {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end_ - Clock::now()).count();
        // At least 1, because WinHTTP takes a time-out of 0 as waiting for ever. With 4200 ms
        // left, cut(10000) gives 4200; with 60000 left it gives 10000; past the deadline it gives
        // 1, so the next wait ends almost at once.
        return static_cast<int>(std::clamp<long long>(left, 1, ms));
    }

    void apply(HINTERNET handle) const {
        // In order: name resolution, connecting, sending and receiving.
        WinHttpSetTimeouts(handle, cut(10000), cut(10000), cut(15000), cut(30000));
    }

  private:
    Clock::time_point end_;
};

}  // namespace

std::chrono::milliseconds installer_time(std::uint64_t size) {
    constexpr std::uint64_t kBytesPerSecond = 32 * 1024;
    // For 64 MiB, 67108864 * 1000 / 32768 is 2048000 ms, so with the fixed minute the whole is
    // 2108 seconds. Multiplying before dividing keeps the part of a second that whole seconds
    // would drop.
    return kSignedFileTime + std::chrono::milliseconds(size * 1000 / kBytesPerSecond);
}

Result<std::string> fetch(std::string_view address, std::uint64_t limit,
                          std::chrono::milliseconds time_allowed) {
    const Deadline deadline(time_allowed);
    // Both address checks come before the first WinHTTP call, so a refused address causes no
    // network traffic.
    if (!signed_files::address_allowed(address))
        return Failure::failed("address not allowed");
    const std::optional<AddressParts> parts = split_address(address);
    if (!parts)
        return Failure::failed("address not readable");

    // The last argument, 0, leaves the session synchronous: the calls below block until they
    // finish or time out, which is why each needs a cut time-out.
    const InternetHandle session(WinHttpOpen(L"Vantoli", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                                             WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session)
        return Failure::failed("could not start a connection");
    deadline.apply(session.get());

    const InternetHandle connection(
        WinHttpConnect(session.get(), win::to_utf16(parts->host).c_str(), parts->port, 0));
    if (!connection)
        return Failure::failed("could not reach the server");
    const InternetHandle request(WinHttpOpenRequest(
        connection.get(), L"GET", win::to_utf16(parts->path).c_str(), nullptr, WINHTTP_NO_REFERER,
        WINHTTP_DEFAULT_ACCEPT_TYPES, parts->secure ? WINHTTP_FLAG_SECURE : 0));
    if (!request)
        return Failure::failed("could not make the request");

    // Failures after the deadline are its doing, whatever the platform calls them.
    const auto failed = [&](const char* what) {
        return Failure::failed(deadline.passed() ? std::string(kTimedOut) : with_code(what));
    };
    // Time has gone by since the session got its limits, so they are cut again on the request
    // itself, here and before waiting for the answer.
    deadline.apply(request.get());
    if (!WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                            WINHTTP_NO_REQUEST_DATA, 0, 0, 0)) {
        return failed("request failed");
    }
    deadline.apply(request.get());
    if (!WinHttpReceiveResponse(request.get(), nullptr))
        return failed("no answer");
    // The number flag makes WinHTTP write the status as a DWORD instead of text, so size must be
    // that of a DWORD.
    DWORD status = 0;
    DWORD size = sizeof(status);
    if (!WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size,
                             WINHTTP_NO_HEADER_INDEX)) {
        return Failure::failed("no status");
    }
    if (status != 200)
        return Failure::failed("server answered " + std::to_string(status));

    std::string body;
    std::vector<char> buffer(65536);
    for (;;) {
        if (deadline.passed())
            return Failure::failed(std::string(kTimedOut));
        // Cut afresh in each round: a limit set once before the loop would let a late round wait
        // far past the deadline.
        DWORD receive_ms = static_cast<DWORD>(deadline.cut(30000));
        WinHttpSetOption(request.get(), WINHTTP_OPTION_RECEIVE_TIMEOUT, &receive_ms,
                         sizeof(receive_ms));
        // Asking what has arrived waits for one piece only; a read of a whole
        // buffer may wait until the buffer is full, however slowly it fills.
        DWORD available = 0;
        if (!WinHttpQueryDataAvailable(request.get(), &available))
            return failed("download stopped");
        // Success with nothing available marks the end of the body.
        if (available == 0)
            break;
        // One byte past the limit is enough to know the body is too long.
        const std::uint64_t wanted =
            std::min<std::uint64_t>({available, buffer.size(), limit + 1 - body.size()});
        DWORD read = 0;
        if (!WinHttpReadData(request.get(), buffer.data(), static_cast<DWORD>(wanted), &read))
            return failed("download stopped");
        if (read == 0)
            break;
        body.append(buffer.data(), read);
        // Returning here keeps body within limit at the top of each round, which the subtraction
        // for wanted relies on. With a limit of 100 and 100 bytes held, wanted is at most 1, and
        // that one byte ends the fetch.
        if (body.size() > limit)
            return Failure::failed(std::string(kTooLarge));
    }
    return {std::move(body), {}};
}

}  // namespace vantoli::net
