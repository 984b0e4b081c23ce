// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win/tsf_declarations.h"

#include <functional>

namespace vantoli::tsf {

using EditCallback = std::function<HRESULT(TfEditCookie)>;

inline constexpr DWORD kSyncEdit = TF_ES_SYNC | TF_ES_READWRITE;
// Runs at once when the document can, otherwise later.
inline constexpr DWORD kEditWhenAllowed = TF_ES_READWRITE;

// TF_DEFAULT_SELECTION as the unsigned index that GetSelection takes.
inline constexpr ULONG kDefaultSelection = static_cast<ULONG>(TF_DEFAULT_SELECTION);

// Requests an edit session of `context` that runs `callback` once. Succeeds
// when the request and the session's result both succeed. A synchronous
// request's callback can no longer run once the request has returned, so what
// it captures by reference stays valid.
HRESULT request_edit(TfClientId client_id, ITfContext* context, DWORD flags, EditCallback callback);

}  // namespace vantoli::tsf
