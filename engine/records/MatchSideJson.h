#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/records/JsonFields.h"
#include "engine/records/Match.h"

namespace qor {

// A match side in JSON: null, an entry id, or the list of a drawn team's players.
template <>
struct JsonField<MatchSide> {
    using Players = std::vector<EntrySlot>;

    static MatchSide read(const Json& value, const FieldPath& path) {
        if (value.is_null()) return std::monostate{};
        if (value.is_string()) return EntryId(value.get<std::string>());
        if (value.is_array()) return JsonField<Players>::read(value, path);
        path.fail("must be an entry id, a list of player ids or null");
    }

    static Json write(const MatchSide& side) {
        if (const auto* id = std::get_if<EntryId>(&side)) return id->str();
        if (const auto* players = std::get_if<Players>(&side)) return JsonField<Players>::write(*players);
        return nullptr;
    }
};

}  // namespace qor
