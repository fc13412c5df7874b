/*
 * Converts stream answers to JSON through one set of overloads, where the type of the value picks
 * the conversion. Lists and optionals convert their content by calling the set again, so they can
 * be nested.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"

namespace qor {

// The JSON form of a stream's answer: records as stored, ids and state
// texts as texts, a missing record as null.
template <class T>
concept HasToJson = requires(const T& value) {
    { value.toJson() } -> std::convertible_to<Json>;
};

inline Json toStreamJson(const Json& value) {
    return value;
}
inline Json toStreamJson(const std::string& value) {
    return value;
}
inline Json toStreamJson(bool value) {
    return value;
}

// Integers are widened to 64 bits; bool has its own overload above and stays true or false.
template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) Json toStreamJson(T value) {
    return static_cast<std::int64_t>(value);
}

template <class Tag>
Json toStreamJson(const TextId<Tag>& id) {
    return id.str();
}

template <TextEnum E>
Json toStreamJson(E value) {
    return toString(value);
}

template <HasToJson T>
Json toStreamJson(const T& value) {
    return value.toJson();
}

// Declared ahead so that the list overload below can find it: a list of 1 and an empty optional
// becomes [1, null].
template <class T>
Json toStreamJson(const std::optional<T>& value);

template <class T>
Json toStreamJson(const std::vector<T>& values) {
    Json list = Json::array();
    for (const auto& value : values) list.push_back(toStreamJson(value));
    return list;
}

template <class T>
Json toStreamJson(const std::optional<T>& value) {
    return value ? toStreamJson(*value) : Json(nullptr);
}

}  // namespace qor
