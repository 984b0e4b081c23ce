// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "calls.h"
#include "context.h"

#include <algorithm>

namespace vantoli::tsf::host {
namespace {

// Anchor positions after [start, end) was replaced by `length` characters.
LONG moved(LONG position, Span replaced, LONG length, bool forward) {
    // With [2, 5) replaced by one character, position 1 stays and 7 becomes 7 + 1 - 3 = 5.
    // Positions 2 to 5, both ends included, go to 3 if `forward` is set and to 2 if not.
    if (position < replaced.start)
        return position;
    if (position > replaced.end)
        return position + length - (replaced.end - replaced.start);
    return forward ? replaced.start + length : replaced.start;
}

}  // namespace

void Document::replace(Span span, std::wstring_view with) {
    const auto length = static_cast<LONG>(with.size());
    // The span must lie inside the text, with start not after end. `text_` and `attributes_`
    // always change together, so that they keep one attribute slot per character.
    text_.replace(static_cast<std::size_t>(span.start),
                  static_cast<std::size_t>(span.end - span.start), with);
    attributes_.erase(attributes_.begin() + span.start, attributes_.begin() + span.end);
    // New characters start without a display attribute, even when they replace characters that had
    // one.
    attributes_.insert(attributes_.begin() + span.start, with.size(), std::nullopt);
    // Covers every live range, including those of compositions. As the start stays back and the
    // end goes forward, a range that touches an insertion grows: two characters put in at 3 turn
    // {3, 3} into {3, 5}.
    for (HostRange* range : ranges_) {
        const Span old = range->span();
        range->set_span(
            {moved(old.start, span, length, false), moved(old.end, span, length, true)});
    }
    // Both ends of the selection go forward, so a caret at {3, 3} ends up behind the two inserted
    // characters, at {5, 5}.
    selection_ = {moved(selection_.start, span, length, true),
                  moved(selection_.end, span, length, true)};
}

void Document::set_attribute(Span span, std::optional<LONG> value) {
    // An empty value removes the attribute. at() throws if the span reaches past the text.
    for (LONG i = span.start; i < span.end; ++i)
        attributes_.at(static_cast<std::size_t>(i)) = value;
}

TfEditCookie Document::begin_edit() {
    in_edit_ = true;
    // Each session gets a new number, starting with 1, so the cookie of an earlier session does
    // not match and 0 is not valid.
    return ++cookie_;
}

void Document::remove_range(HostRange* range) {
    ranges_.erase(std::remove(ranges_.begin(), ranges_.end(), range), ranges_.end());
}

HostRange* Document::find_range(ITfRange* range) const {
    for (HostRange* candidate : ranges_) {
        // The pointer is only compared, not dereferenced, so null or a range of another document
        // simply finds nothing.
        if (static_cast<ITfRange*>(candidate) == range)
            return candidate;
    }
    return nullptr;
}

HostRange::HostRange(Document& document, Span span, RangeOrigin origin)
    : document_(document),
      owner_(ComPtr<ITfContext>::copy(&document.context())),
      span_(span),
      origin_(origin) {
    // The document keeps a plain pointer without a reference, so the range has to take itself off
    // the list when it dies.
    document_.add_range(this);
}

HostRange::~HostRange() {
    // This runs before the member `owner_` is released, so the document still exists here even if
    // this range held the last reference to its context.
    document_.remove_range(this);
}

bool HostRange::refuse_query(REFIID) {
    // All interfaces share one name in the log; the requested one makes no difference.
    return calls().fails("ITfRange::QueryInterface");
}

STDMETHODIMP HostRange::GetText(TfEditCookie ec, DWORD, WCHAR* text, ULONG max, ULONG* length) {
    if (calls().fails("ITfRange::GetText"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    const std::wstring part = document_.text().substr(
        static_cast<std::size_t>(span_.start), static_cast<std::size_t>(span_.end - span_.start));
    // Copies what fits and adds no terminator: "hello" with a `max` of 3 gives "hel" and a length
    // of 3. The flags are ignored and the range does not move.
    const ULONG count = std::min<ULONG>(max, static_cast<ULONG>(part.size()));
    std::copy_n(part.begin(), count, text);
    *length = count;
    return S_OK;
}

STDMETHODIMP HostRange::SetText(TfEditCookie ec, DWORD, const WCHAR* text, LONG length) {
    if (calls().fails("ITfRange::SetText"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    if (length < 0 || (length > 0 && text == nullptr))
        return E_INVALIDARG;
    // A copy is needed because replace() also updates `span_` of this range through the document's
    // list.
    const Span old = span_;
    document_.replace(old, std::wstring_view(text, static_cast<std::size_t>(length)));
    // The range covers exactly the new text: {2, 4} set to five characters becomes {2, 7}, and an
    // empty text leaves {2, 2}.
    span_ = {old.start, old.start + length};
    return S_OK;
}

// As documented: the start moves by up to `count` characters and stops at the
// ends of the document; moved past the end, it takes the end along. Only the
// halt condition without conditions is played.
STDMETHODIMP HostRange::ShiftStart(TfEditCookie ec, LONG count, LONG* shifted,
                                   const TF_HALTCOND* halt) {
    if (shifted == nullptr)
        return E_INVALIDARG;
    *shifted = 0;
    if (calls().fails("ITfRange::ShiftStart"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    // Refused before anything moves, so the range is unchanged and `*shifted` is 0.
    if (halt != nullptr && (halt->pHaltRange != nullptr || halt->dwFlags != 0))
        return E_NOTIMPL;
    const auto size = static_cast<LONG>(document_.text().size());
    // In a text of 5 characters, {1, 2} shifted by 10 becomes {5, 5} and reports 4; shifted by -10
    // it becomes {0, 2} and reports -1.
    const LONG start = std::clamp(span_.start + count, LONG{0}, size);
    *shifted = start - span_.start;
    span_.start = start;
    span_.end = std::max(span_.end, start);
    return S_OK;
}

STDMETHODIMP HostRange::IsEmpty(TfEditCookie ec, BOOL* empty) {
    if (calls().fails("ITfRange::IsEmpty"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    *empty = span_.start == span_.end;
    return S_OK;
}

STDMETHODIMP HostRange::Collapse(TfEditCookie ec, TfAnchor anchor) {
    if (calls().fails("ITfRange::Collapse"))
        return E_FAIL;
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    // Only the range collapses; the text between its anchors stays in the document.
    if (anchor == TF_ANCHOR_START)
        span_.end = span_.start;
    else
        span_.start = span_.end;
    return S_OK;
}

HRESULT HostRange::compare(TfEditCookie ec, LONG mine, ITfRange* with, TfAnchor anchor,
                           BOOL* equal) {
    if (!document_.cookie_valid(ec))
        return TF_E_NOLOCK;
    // Both ranges must belong to this document, since positions of different documents cannot be
    // compared. The callers have already recorded the call under their own names.
    const HostRange* other = document_.find_range(with);
    if (other == nullptr || equal == nullptr)
        return E_INVALIDARG;
    *equal = mine == (anchor == TF_ANCHOR_START ? other->span_.start : other->span_.end);
    return S_OK;
}

STDMETHODIMP HostRange::IsEqualStart(TfEditCookie ec, ITfRange* with, TfAnchor anchor,
                                     BOOL* equal) {
    if (calls().fails("ITfRange::IsEqualStart"))
        return E_FAIL;
    return compare(ec, span_.start, with, anchor, equal);
}

STDMETHODIMP HostRange::IsEqualEnd(TfEditCookie ec, ITfRange* with, TfAnchor anchor, BOOL* equal) {
    if (calls().fails("ITfRange::IsEqualEnd"))
        return E_FAIL;
    return compare(ec, span_.end, with, anchor, equal);
}

STDMETHODIMP HostRange::Clone(ITfRange** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    if (calls().fails("ITfRange::Clone"))
        return E_FAIL;
    *out = make_host<HostRange>(document_, span_).detach();
    // The clone takes over the span but has the Plain origin, and from then on it moves
    // independently of this range.
    return S_OK;
}

// Needs no edit cookie, as neither text nor anchors are read. The caller receives a reference of
// its own and must release it.
STDMETHODIMP HostRange::GetContext(ITfContext** out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    if (calls().fails("ITfRange::GetContext"))
        return E_FAIL;
    *out = static_cast<ITfContext*>(&document_.context());
    (*out)->AddRef();
    return S_OK;
}

}  // namespace vantoli::tsf::host
