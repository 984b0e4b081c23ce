// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Text Services Framework declarations that MinGW-w64's headers and import
// libraries lack, written from the public documentation of each interface
// (method order and identifiers). Everything else comes from <msctf.h>.

#include <windows.h>

#include <inputscope.h>
#include <msctf.h>

// Returned by ITfContext::RequestEditSession (in the session result) when the
// document cannot grant a synchronous lock now.
#ifndef TF_E_SYNCHRONOUS
#define TF_E_SYNCHRONOUS MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0208)
#endif
// The session result of an edit session that the framework will run later.
#ifndef TF_S_ASYNC
#define TF_S_ASYNC MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x0300)
#endif

// Declared by <inputscope.h> but missing from the import library.
extern "C" const GUID DECLSPEC_SELECTANY GUID_PROP_INPUTSCOPE = {
    0x1713dd5a, 0x68e7, 0x4a5b, {0x9a, 0xf6, 0x59, 0x2a, 0x59, 0x5c, 0x77, 0x8d}};

// Category: the text input processor works in immersive (Store) apps.
extern "C" const GUID DECLSPEC_SELECTANY GUID_TFCAT_TIPCAP_IMMERSIVESUPPORT = {
    0x13a016df, 0x560b, 0x46cd, {0x94, 0x7a, 0x4c, 0x3a, 0xf1, 0xe0, 0xe3, 0x5d}};
// Category: the text input processor may be listed in the system tray.
extern "C" const GUID DECLSPEC_SELECTANY GUID_TFCAT_TIPCAP_SYSTRAYSUPPORT = {
    0x25504fb4, 0x7bab, 0x4bc1, {0x9c, 0x69, 0xcf, 0x81, 0x89, 0x0f, 0x0e, 0xf5}};

// The atom that RegisterGUID never hands out.
#ifndef TF_INVALID_GUIDATOM
#define TF_INVALID_GUIDATOM (static_cast<TfGuidAtom>(0))
#endif

// Interfaces are released, never deleted through a pointer: no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// ITfTextInputProcessor with activation flags.
MIDL_INTERFACE("6e4e2102-f9cd-433d-b496-303ce03a6507")
ITfTextInputProcessorEx : public ITfTextInputProcessor {
  public:
    virtual HRESULT STDMETHODCALLTYPE ActivateEx(ITfThreadMgr * ptim, TfClientId tid,
                                                 DWORD dwFlags) = 0;
};
__CRT_UUID_DECL(ITfTextInputProcessorEx, 0x6e4e2102, 0xf9cd, 0x433d, 0xb4, 0x96, 0x30, 0x3c, 0xe0,
                0x3a, 0x65, 0x07)

// Hands the framework the display attributes that a text service defines.
MIDL_INTERFACE("fee47777-163c-4769-996a-6e9c50ad8f54")
ITfDisplayAttributeProvider : public IUnknown {
  public:
    virtual HRESULT STDMETHODCALLTYPE EnumDisplayAttributeInfo(IEnumTfDisplayAttributeInfo *
                                                               *ppEnum) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDisplayAttributeInfo(
        REFGUID guid, ITfDisplayAttributeInfo * *ppInfo) = 0;
};
__CRT_UUID_DECL(ITfDisplayAttributeProvider, 0xfee47777, 0x163c, 0x4769, 0x99, 0x6a, 0x6e, 0x9c,
                0x50, 0xad, 0x8f, 0x54)

#pragma GCC diagnostic pop
