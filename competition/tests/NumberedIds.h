#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ids/IdKinds.h"

namespace qor::testing {

// Distinct entry ids prefix + first, prefix + (first + 1), ... in that order.
inline std::vector<EntryId> numberedIds(std::size_t count, std::string_view prefix = "", int first = 1) {
    std::vector<EntryId> ids;
    for (std::size_t i = 0; i < count; ++i) ids.emplace_back(std::string(prefix) + std::to_string(first + int(i)));
    return ids;
}

}  // namespace qor::testing
