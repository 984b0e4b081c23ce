// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/my_words_file.h"

#include "text/utf8.h"

namespace vantoli {

MyWordsShown load_my_words_file(MyWordsFileAccess& file) {
    if (!file.exists())
        return {};
    std::optional<std::string> bytes = file.read();
    if (!bytes)
        return {{}, file.keep_copy() ? kMyWordsNotReadable : kMyWordsNotReadableNoCopy};
    if (!is_valid_utf8(*bytes)) {
        // The text shown is kept even when the copy fails: saving it then
        // still keeps every word that could be read.
        file.keep_copy();
        return {encode_utf8(decode_utf8(*bytes)), kMyWordsNotUtf8};
    }
    return {std::move(*bytes), {}};
}

}  // namespace vantoli
