/*
 * Hashes a record in three steps: serialize it, turn the text into digest bytes, and run SHA-1
 * over them. The assignHash overloads build on hashObject and store its result in the record.
 */
#include "engine/hash/HashUtil.h"

#include <utility>

#include "engine/hash/Sha1.h"
#include "engine/json/JsonText.h"
#include "engine/json/Utf8.h"

namespace qor {

std::string HashUtil::hashObject(const Json& record) {
    return hashString(toJsonTextWithout(record, "hash"));
}

std::string HashUtil::hashObject(const Json& record, const Serializer& serializer) {
    return hashString(serializer(record));
}

Json& HashUtil::assignHash(Json& record) {
    std::string hash = hashObject(record);
    record["hash"] = std::move(hash);
    return record;
}

Json& HashUtil::assignHash(Json& record, const Serializer& serializer) {
    // Computed before the member is touched, since record["hash"] inserts a missing member and the
    // serializer would then see it.
    std::string hash = hashObject(record, serializer);
    record["hash"] = std::move(hash);
    return record;
}

std::string HashUtil::hashString(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t character = utf8::decodeNext(text, pos);
        // U+00E9 arrives as the bytes C3 A9 and is hashed as the single byte E9; U+20AC keeps its
        // three bytes E2 82 AC.
        if (character <= 0xFF) {
            bytes += static_cast<char>(character);
        } else {
            utf8::append(bytes, character);
        }
    }
    return sha1Hex(bytes);
}

}  // namespace qor
