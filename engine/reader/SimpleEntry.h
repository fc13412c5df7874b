#pragma once

#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

// One named participant inside a display entry.
struct SimpleEntryMember {
    EntryId id{};
    std::string name{};

    Json toJson() const;
};

// The display form of an entry: a player, a typed name or a team with the
// players it is made of.
struct SimpleEntry {
    EntryId id{};
    std::string name{};
    std::vector<SimpleEntryMember> entries{};

    Json toJson() const;
};

}  // namespace qor
