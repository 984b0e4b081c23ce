#include "net/fetch.h"

#include "net/address.h"
#include "win/utf16.h"

#include <windows.h>
#include <winhttp.h>

#include <vector>

namespace vantoli::net {
namespace {

using Failure = update::Result<std::string>;

// One WinHTTP handle, closed when it goes; declared in the order of opening so
// that request, connection and session close in that order.
class InternetHandle {
  public:
    explicit InternetHandle(HINTERNET h) : handle_(h) {}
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
    return std::string(what) + " (" + win32_error_code_text(GetLastError()) + ")";
}

}  // namespace

update::Result<std::string> fetch(std::string_view address, std::uint64_t limit) {
    if (!address_allowed(address))
        return Failure::failed("address not allowed");
    const std::optional<AddressParts> parts = split_address(address);
    if (!parts)
        return Failure::failed("address not readable");

    const InternetHandle session(WinHttpOpen(L"Vantoli", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                                             WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session)
        return Failure::failed("could not start a connection");
    WinHttpSetTimeouts(session.get(), 10000, 10000, 15000, 30000);

    const InternetHandle connection(
        WinHttpConnect(session.get(), win::to_utf16(parts->host).c_str(), parts->port, 0));
    if (!connection)
        return Failure::failed("could not reach the server");
    const InternetHandle request(WinHttpOpenRequest(
        connection.get(), L"GET", win::to_utf16(parts->path).c_str(), nullptr, WINHTTP_NO_REFERER,
        WINHTTP_DEFAULT_ACCEPT_TYPES, parts->secure ? WINHTTP_FLAG_SECURE : 0));
    if (!request)
        return Failure::failed("could not make the request");

    if (!WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                            WINHTTP_NO_REQUEST_DATA, 0, 0, 0)) {
        return Failure::failed(with_code("request failed"));
    }
    if (!WinHttpReceiveResponse(request.get(), nullptr))
        return Failure::failed(with_code("no answer"));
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
        DWORD read = 0;
        if (!WinHttpReadData(request.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                             &read)) {
            return Failure::failed(with_code("download stopped"));
        }
        if (read == 0)
            break;
        body.append(buffer.data(), read);
        if (body.size() > limit)
            return Failure::failed("file larger than expected");
    }
    return {std::move(body), {}};
}

}  // namespace vantoli::net
