// SPDX-License-Identifier: GPL-3.0-or-later
// Adds a test certificate authority to (or removes it from) the local
// machine's root store of the test prefix, so WinHTTP trusts the tests' own
// loopback server. Usage: trust_ca add|remove FILE.der
#include <windows.h>

#include <wincrypt.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    const std::wstring action = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    const std::vector<char> der{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
    if (der.empty())
        return 2;
    HCERTSTORE store =
        CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"ROOT");
    if (store == nullptr)
        return 1;
    PCCERT_CONTEXT added = nullptr;
    bool ok = CertAddEncodedCertificateToStore(
                  store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.data()),
                  static_cast<DWORD>(der.size()), CERT_STORE_ADD_REPLACE_EXISTING, &added) != FALSE;
    if (ok && action == L"remove")
        ok = CertDeleteCertificateFromStore(added) != FALSE;  // frees the context
    else if (added != nullptr)
        CertFreeCertificateContext(added);
    CertCloseStore(store, 0);
    return ok ? 0 : 1;
}
