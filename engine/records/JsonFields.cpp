/*
 * Holds the checks and conversions behind the field tables. A `FieldReader` finds a member and
 * hands it to the `JsonField` of its type, which reports a wrong value through a `FieldPath` that
 * names the record and member. A `FieldWriter` starts from a copy of the source JSON and changes
 * only the members it is given.
 */
#include "engine/records/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qor {

FieldPath::FieldPath(std::string record, std::string member) : record_(std::move(record)), member_(std::move(member)) {}

// Returns a new path, so nested lists add up: "sets" at 1 and then at 0 gives "sets[1][0]".
FieldPath FieldPath::at(std::size_t index) const {
    return FieldPath(record_, member_ + "[" + std::to_string(index) + "]");
}

void FieldPath::fail(const std::string& problem) const {
    throw RecordFormatError(record_ + ": member " + member_ + " " + problem);
}

std::string JsonField<std::string>::read(const Json& value, const FieldPath& path) {
    if (!value.is_string()) path.fail("must be a text");
    return value.get<std::string>();
}

bool JsonField<bool>::read(const Json& value, const FieldPath& path) {
    if (!value.is_boolean()) path.fail("must be a boolean");
    return value.get<bool>();
}

int JsonField<int>::read(const Json& value, const FieldPath& path) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Must come before the signed test, which also accepts unsigned numbers: a value beyond the
    // signed 64-bit range would then be converted wrongly.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<int>(number);
    } else if (value.is_number_float()) {
        // JavaScript writes whole numbers without a fraction, but they may arrive as floating values.
        const auto number = value.get<double>();
        // 3.0 reads as 3 while 3.5 is refused. The range is checked before the cast because
        // casting a double that does not fit an int is undefined.
        if (std::isfinite(number) && std::floor(number) == number && number >= kMin && number <= kMax) {
            return static_cast<int>(number);
        }
    }
    // Numbers out of range fall through to here from each branch, as do values that are no
    // numbers.
    path.fail("must be a whole number");
}

double JsonField<double>::read(const Json& value, const FieldPath& path) {
    if (!value.is_number()) path.fail("must be a number");
    return value.get<double>();
}

Json JsonField<Json>::read(const Json& value, const FieldPath& path) {
    requireRecord(value, path);
    return value;
}

void requireRecord(const Json& value, const FieldPath& path) {
    if (!value.is_object()) path.fail("must be a record");
}

void requireList(const Json& value, const FieldPath& path) {
    if (!value.is_array()) path.fail("must be a list");
}

// Keeps a reference to the JSON, which must therefore outlive the reader.
FieldReader::FieldReader(const Json& json, std::string record) : json_(json), record_(std::move(record)) {
    if (!json_.is_object()) throw RecordFormatError(record_ + ": must be a record");
}

void FieldReader::fail(std::string_view key, const std::string& problem) const {
    path(key).fail(problem);
}

// Treating null as absent here makes a required member fail as missing and an optional one read as
// none. The pointer refers into the caller's JSON.
const Json* FieldReader::find(std::string_view key) const {
    const auto found = json_.find(std::string(key));
    if (found == json_.end() || found->is_null()) return nullptr;
    return &*found;
}

FieldPath FieldReader::path(std::string_view key) const {
    return FieldPath(record_, std::string(key));
}

// A source that is no record is replaced by an empty one, since members can only be set by key on
// an object or null.
FieldWriter::FieldWriter(const Json& source) : json_(source.is_object() ? source : Json::object()) {}

void FieldWriter::clear(std::string_view key) {
    const auto found = json_.find(std::string(key));
    // A stored null is left in place, so reading a record and writing it unchanged does not drop
    // the key.
    if (found != json_.end() && !found->is_null()) json_.erase(found);
}

}  // namespace qor
