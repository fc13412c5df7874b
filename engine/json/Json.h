#pragma once

#include <nlohmann/json.hpp>

namespace qor {

// Every record, change and document is an ordered JSON value: members keep
// their insertion order, so unknown members survive a read and write in place.
using Json = nlohmann::ordered_json;

}  // namespace qor
