#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/records/UnreachableCaseError.h"

namespace qor {

// The texts a state or kind has in records. Specialise with a member
// `items`: an array of {value, text} pairs.
template <class E>
struct EnumTexts;

template <class E>
concept TextEnum = std::is_enum_v<E> && requires {
    EnumTexts<E>::items;
};

template <TextEnum E>
std::string toString(E value) {
    for (const auto& item : EnumTexts<E>::items) {
        if (item.first == value) return std::string(item.second);
    }
    throw UnreachableCaseError(Json(static_cast<int>(value)));
}

// No value for a text that is not one of the known ones.
template <TextEnum E>
std::optional<E> parseEnum(std::string_view text) {
    for (const auto& item : EnumTexts<E>::items) {
        if (item.second == text) return item.first;
    }
    return std::nullopt;
}

// "open, planned, ..." for error messages.
template <TextEnum E>
std::string enumTextList() {
    std::string list;
    for (const auto& item : EnumTexts<E>::items) {
        if (!list.empty()) list += ", ";
        list += item.second;
    }
    return list;
}

}  // namespace qor
