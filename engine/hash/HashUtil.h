#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace qor {

// The record hash: SHA-1 of a record's JSON text without its own `hash` member. A stored hash is only compared
// with one made here, to tell whether the record changed.
class HashUtil {
public:
    using Serializer = std::function<std::string(const Json&)>;

    static std::string hashObject(const Json& record);
    // The digest of the serializer's text of the record as it is (`hash` included, should the serializer keep it).
    static std::string hashObject(const Json& record, const Serializer& serializer);

    // Sets `hash` on the record (in its place if it has one, else last) and returns the record.
    static Json& assignHash(Json& record);
    static Json& assignHash(Json& record, const Serializer& serializer);

    // Characters up to U+00FF enter the digest as the one byte of their code, others as their UTF-8 bytes.
    static std::string hashString(std::string_view text);
};

}  // namespace qor
