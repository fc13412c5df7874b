#pragma once

#include <initializer_list>

#include "engine/json/Json.h"
#include "engine/records/Entry.h"

namespace qor::exporting {

// The members of a stored record that exist, in the order asked.
Json copyMembers(const Json& record, std::initializer_list<const char*> members);

// The record with its own hash, made after its children have theirs.
Json hashed(Json node);

// An entry as the export names it; the lookup finds a team's members.
Json entryNode(const Entry& entry, const EntryLookup& lookup);

}  // namespace qor::exporting
