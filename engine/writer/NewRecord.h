#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace qor::writer {

// A new record's JSON: the given fields, then the members the writer decides
// (one the fields already hold keeps its place and takes the writer's value).
// Fails with RecordFormatError when fields is neither a record nor null.
Json fieldsWith(const Json& fields, const std::string& recordName, std::vector<std::pair<std::string, Json>> members);

// The members of base, each replaced or followed by the fields' own.
Json overlaid(Json base, const Json& fields, const std::string& recordName);

}  // namespace qor::writer
