#pragma once

#include <string>

#include "engine/json/Json.h"

namespace qor {

// The `change` member of a stored change as it is, read before the change
// itself is known to be well formed; empty when there is none.
inline std::string storedChangeKind(const Json& change) {
    if (!change.is_object()) return "";
    const auto kind = change.find("change");
    return kind != change.end() && kind->is_string() ? kind->get<std::string>() : "";
}

}  // namespace qor
