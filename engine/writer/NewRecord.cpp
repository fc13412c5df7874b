/*
 * Merges the caller's fields with other members into one JSON record, differing in which side
 * wins.
 */
#include "engine/writer/NewRecord.h"

#include "engine/records/RecordFormatError.h"

namespace qor::writer {
namespace {

Json recordOf(const Json& fields, const std::string& recordName) {
    if (fields.is_null()) return Json::object();
    if (!fields.is_object()) throw RecordFormatError(recordName + ": fields must be a record");
    return fields;
}

}  // namespace

Json fieldsWith(const Json& fields, const std::string& recordName, std::vector<std::pair<std::string, Json>> members) {
    Json json = recordOf(fields, recordName);
    for (auto& member : members) json[member.first] = std::move(member.second);
    return json;
}

Json overlaid(Json base, const Json& fields, const std::string& recordName) {
    const Json own = recordOf(fields, recordName);
    // The fields win here, and only at the top level: a nested record replaces the base's whole.
    // Null fields leave base as it was.
    for (const auto& member : own.items()) base[member.key()] = member.value();
    return base;
}

}  // namespace qor::writer
