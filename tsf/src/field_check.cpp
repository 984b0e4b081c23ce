// SPDX-License-Identifier: GPL-3.0-or-later
// Input scopes: password, PIN and e-mail fields are typed as if Nepali were off.

#include "field_check.h"

#include "debug_log.h"
#include "edit_session.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

namespace vantoli::tsf {
namespace {

constexpr std::array<InputScope, 8> kPrivateScopes = {
    IS_PASSWORD,
    IS_PRIVATE,
    IS_NUMERIC_PASSWORD,
    IS_NUMERIC_PIN,
    IS_ALPHANUMERIC_PIN,
    IS_ALPHANUMERIC_PIN_SET,
    IS_EMAIL_SMTPEMAILADDRESS,
    IS_EMAIL_USERNAME,
};

struct NoScopeObject {};
// What one source said for one place: its scopes, no scope object, or an error.
using ScopeReading = std::variant<std::vector<InputScope>, NoScopeObject, HRESULT>;

// One property to ask for input scopes. When property is null, error holds the failure that
// read_scopes reports in its place.
struct Source {
    const char* name;
    ComPtr<ITfReadOnlyProperty> property;
    HRESULT error;
};

ScopeReading read_scopes(TfEditCookie cookie, const Source& source, ITfRange* range) {
    if (!source.property)
        return source.error;
    VARIANT value;
    VariantInit(&value);
    HRESULT hr = source.property->GetValue(cookie, range, &value);
    if (FAILED(hr))
        return hr;
    // A successful call can still bring no object, as where the property has no value. That is
    // kept apart from an error, though field_check_edit moves on to the next source for both.
    if (value.vt != VT_UNKNOWN || value.punkVal == nullptr) {
        VariantClear(&value);
        return NoScopeObject{};
    }
    ComPtr<ITfInputScope> scope;
    hr = value.punkVal->QueryInterface(__uuidof(ITfInputScope), scope.put_void());
    // Clearing releases the variant's reference to the object; scope holds its own from
    // QueryInterface and stays valid.
    VariantClear(&value);
    if (FAILED(hr))
        return hr;
    InputScope* scopes = nullptr;
    UINT count = 0;
    hr = scope->GetInputScopes(&scopes, &count);
    if (FAILED(hr))
        return hr;
    std::vector<InputScope> list;
    if (scopes != nullptr)
        list.assign(scopes, scopes + count);
    // The array was allocated for the caller, so it is freed here once its items are copied;
    // freeing null does nothing.
    CoTaskMemFree(scopes);
    return list;
}

// Log text for a reading: scopes 31 and 0 give "[31, 0]", and an empty list gives "[]".
std::string describe(const ScopeReading& reading) {
    if (const auto* list = std::get_if<std::vector<InputScope>>(&reading)) {
        std::string text = "[";
        for (std::size_t i = 0; i < list->size(); ++i)
            text += (i ? ", " : "") + std::to_string(static_cast<int>((*list)[i]));
        return text + "]";
    }
    if (std::holds_alternative<NoScopeObject>(reading))
        return "no scope object";
    return describe_error(std::get<HRESULT>(reading));
}

Source app_source(ITfContext* context) {
    Source source{"app", nullptr, S_OK};
    source.error = context->GetAppProperty(GUID_PROP_INPUTSCOPE, source.property.put());
    // Success without a property becomes an error, so read_scopes never returns S_OK as the reason
    // for a missing property.
    if (SUCCEEDED(source.error) && !source.property)
        source.error = E_POINTER;
    return source;
}

// Asks for the property that text services can set, while app_source asks for the one the
// application supplies. The result is narrowed to the read-only interface so that both fit in
// Source.
Source tip_source(ITfContext* context) {
    Source source{"tip", nullptr, S_OK};
    ComPtr<ITfProperty> property;
    source.error = context->GetProperty(GUID_PROP_INPUTSCOPE, property.put());
    if (SUCCEEDED(source.error) && !property)
        source.error = E_POINTER;
    if (SUCCEEDED(source.error))
        source.error = property.query(source.property);
    return source;
}

ComPtr<ITfRange> caret_range(TfEditCookie cookie, ITfContext* context) {
    TF_SELECTION selection{};
    ULONG fetched = 0;
    if (FAILED(context->GetSelection(cookie, kDefaultSelection, 1, &selection, &fetched)))
        return nullptr;
    // GetSelection hands over a reference to the range, so it is adopted without adding another.
    // With no selection the result is null and the caret is skipped.
    return ComPtr<ITfRange>::adopt(fetched == 1 ? selection.range : nullptr);
}

ComPtr<ITfRange> start_range(TfEditCookie cookie, ITfContext* context) {
    ComPtr<ITfRange> range;
    if (FAILED(context->GetStart(cookie, range.put())))
        range.reset();
    return range;
}

// One private scope among several is enough; an empty list is not private.
bool is_private(const std::vector<InputScope>& scopes) {
    return std::any_of(scopes.begin(), scopes.end(), [](InputScope scope) {
        return std::find(kPrivateScopes.begin(), kPrivateScopes.end(), scope) !=
               kPrivateScopes.end();
    });
}

}  // namespace

// The order is caret before start and, at each place, app before tip. The first source that
// returns a list decides, even when the list is empty: an empty list at the caret means Ordinary
// and the start is not asked. Errors and missing scope objects pass the question on, and if none
// answers the field is Ordinary.
FieldVerdict field_check_edit(TfEditCookie cookie, ITfContext* context) {
    const std::pair<const char*, ComPtr<ITfRange>> places[] = {
        {"caret", caret_range(cookie, context)},
        {"start", start_range(cookie, context)},
    };
    for (const auto& [place, range] : places) {
        if (!range)
            continue;
        const Source sources[] = {app_source(context), tip_source(context)};
        for (const Source& source : sources) {
            const ScopeReading reading = read_scopes(cookie, source, range.get());
            debug_log_with([&] {
                return std::string("input scope (") + place + ", " + source.name +
                       "): " + describe(reading);
            });
            if (const auto* list = std::get_if<std::vector<InputScope>>(&reading))
                return is_private(*list) ? FieldVerdict::Private : FieldVerdict::Ordinary;
        }
    }
    return FieldVerdict::Ordinary;
}

}  // namespace vantoli::tsf
