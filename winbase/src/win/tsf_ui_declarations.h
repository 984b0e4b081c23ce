// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The framework's user-interface declarations that MinGW-w64's headers lack:
// the language bar's button item and menu, and the candidate-list UI element,
// written from the public documentation of each interface (method order and
// identifiers). The rest comes from <msctf.h> and <ctfutb.h>.

#include "win/tsf_declarations.h"

#include <ctfutb.h>

// The language bar item that stands for the keyboard's input mode.
extern "C" const GUID DECLSPEC_SELECTANY GUID_LBI_INPUTMODE = {
    0x2c77a81e, 0x41cc, 0x4178, {0xa3, 0xa7, 0x5f, 0x8a, 0x98, 0x75, 0x68, 0xe6}};

#ifndef TF_LBI_ICON
// Which parts of a language bar item changed (ITfLangBarItemSink::OnUpdate).
#define TF_LBI_ICON 0x00000001
#define TF_LBI_TEXT 0x00000002
#define TF_LBI_TOOLTIP 0x00000004
#define TF_LBI_STATUS 0x00010000
// Item styles (TF_LANGBARITEMINFO::dwStyle).
#define TF_LBI_STYLE_SHOWNINTRAY 0x00000002
#define TF_LBI_STYLE_BTN_BUTTON 0x00010000
#define TF_LBI_STYLE_BTN_MENU 0x00020000
// Menu item flags (ITfMenu::AddMenuItem).
#define TF_LBMENUF_CHECKED 0x00000001
#define TF_LBMENUF_SUBMENU 0x00000002
#define TF_LBMENUF_SEPARATOR 0x00000004
#define TF_LBMENUF_RADIOCHECKED 0x00000008
#define TF_LBMENUF_GRAYED 0x00000010
#endif

#ifndef TF_INVALID_UIELEMENTID
#define TF_INVALID_UIELEMENTID static_cast<DWORD>(-1)
#endif

#ifndef TF_CLUIE_DOCUMENTMGR
// What changed in a candidate list (ITfCandidateListUIElement::GetUpdatedFlags).
#define TF_CLUIE_DOCUMENTMGR 0x00000001
#define TF_CLUIE_COUNT 0x00000002
#define TF_CLUIE_SELECTION 0x00000004
#define TF_CLUIE_STRING 0x00000008
#define TF_CLUIE_PAGEINDEX 0x00000010
#define TF_CLUIE_CURRENTPAGE 0x00000020
#endif

// The mouse button of a click on a language bar item.
enum TfLBIClick { TF_LBI_CLK_RIGHT = 1, TF_LBI_CLK_LEFT = 2 };

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The menu that the language bar hands a button item to fill.
MIDL_INTERFACE("6f8a98e4-aaa0-4f15-8c5b-07e0df0a3dd8")
ITfMenu : public IUnknown {
  public:
    virtual HRESULT STDMETHODCALLTYPE AddMenuItem(UINT uId, DWORD dwFlags, HBITMAP hbmp,
                                                  HBITMAP hbmpMask, const WCHAR* pch, ULONG cch,
                                                  ITfMenu** ppMenu) = 0;
};
__CRT_UUID_DECL(ITfMenu, 0x6f8a98e4, 0xaaa0, 0x4f15, 0x8c, 0x5b, 0x07, 0xe0, 0xdf, 0x0a, 0x3d, 0xd8)

// A language bar item that acts as a button, with a menu.
MIDL_INTERFACE("28c7f1d0-de25-11d2-afdd-00105a2799b5")
ITfLangBarItemButton : public ITfLangBarItem {
  public:
    virtual HRESULT STDMETHODCALLTYPE OnClick(TfLBIClick click, POINT pt, const RECT* prcArea) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitMenu(ITfMenu * pMenu) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnMenuSelect(UINT wID) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIcon(HICON * phIcon) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetText(BSTR * pbstrText) = 0;
};
__CRT_UUID_DECL(ITfLangBarItemButton, 0x28c7f1d0, 0xde25, 0x11d2, 0xaf, 0xdd, 0x00, 0x10, 0x5a,
                0x27, 0x99, 0xb5)

// A candidate list offered to programs that draw it themselves.
MIDL_INTERFACE("ea1ea138-19df-11d7-a6d2-00065b84435c")
ITfCandidateListUIElement : public ITfUIElement {
  public:
    virtual HRESULT STDMETHODCALLTYPE GetUpdatedFlags(DWORD * pdwFlags) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDocumentMgr(ITfDocumentMgr * *ppdim) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCount(UINT * puCount) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSelection(UINT * puIndex) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetString(UINT uIndex, BSTR * pstr) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPageIndex(UINT * pIndex, UINT uSize, UINT * puPageCnt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPageIndex(UINT * pIndex, UINT uPageCnt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPage(UINT * puPage) = 0;
};
__CRT_UUID_DECL(ITfCandidateListUIElement, 0xea1ea138, 0x19df, 0x11d7, 0xa6, 0xd2, 0x00, 0x06, 0x5b,
                0x84, 0x43, 0x5c)

// The candidate list's actions that such a program may take.
MIDL_INTERFACE("85fad185-58ce-497a-9460-355366b64b9a")
ITfCandidateListUIElementBehavior : public ITfCandidateListUIElement {
  public:
    virtual HRESULT STDMETHODCALLTYPE SetSelection(UINT nIndex) = 0;
    virtual HRESULT STDMETHODCALLTYPE Finalize() = 0;
    virtual HRESULT STDMETHODCALLTYPE Abort() = 0;
};
__CRT_UUID_DECL(ITfCandidateListUIElementBehavior, 0x85fad185, 0x58ce, 0x497a, 0x94, 0x60, 0x35,
                0x53, 0x66, 0xb6, 0x4b, 0x9a)

#pragma GCC diagnostic pop
