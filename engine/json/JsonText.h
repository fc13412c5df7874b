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
// Binary values have no text and throw JsonTextError.
std::string toJsonText(const Json& value);

// The text of a record without one of its own members (the record hash leaves out the `hash` it is stored in).
// A value that is not an object is written whole.
std::string toJsonTextWithout(const Json& record, std::string_view memberName);

// JavaScript's form of one number (Number.prototype.toString).
std::string numberToJsText(double value);

// Our walkers recurse, so deeper input is refused.
inline constexpr std::size_t kMaxJsonDepth = 200;

// Parses JSON text; malformed or too deeply nested input throws JsonParseError
// with a message that says what is wrong and where.
Json parseJson(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

}  // namespace qor
