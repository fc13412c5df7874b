#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace qor {

// The JSON text of a value exactly as JavaScript's JSON.stringify writes it:
// members in insertion order, numbers in JavaScript's shortest round-trip form,
// strings escaped as JavaScript escapes them. Every stored, exchanged or hashed
// text goes through here (nlohmann's dump differs on numbers).
std::string toJsonText(const Json& value);

// JavaScript's form of one number (Number.prototype.toString).
std::string numberToJsText(double value);

// Our walkers recurse, so deeper input is refused.
inline constexpr std::size_t kMaxJsonDepth = 200;

// Parses JSON text; malformed or too deeply nested input throws JsonParseError
// with a message that says what is wrong and where.
Json parseJson(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

}  // namespace qor
