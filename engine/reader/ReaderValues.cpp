/*
 * Writes the reader's result values as JSON objects, with ids as strings; a SimpleEntry nests the
 * objects its members produce.
 */
#include "engine/reader/PreRegistrationCount.h"
#include "engine/reader/ReaderResults.h"
#include "engine/reader/SimpleEntry.h"

namespace qor {

Json SimpleEntryMember::toJson() const {
    return {{"_id", id.str()}, {"name", name}};
}

Json SimpleEntry::toJson() const {
    // Starting from an explicit array makes an entry without members come out as an empty list.
    Json members = Json::array();
    for (const auto& member : entries) members.push_back(member.toJson());
    return {{"_id", id.str()}, {"name", name}, {"entries", std::move(members)}};
}

Json PreRegistrationCount::toJson() const {
    return {{"num", num}, {"waitingList", waitingList}, {"total", total}};
}

Json DisciplineNames::toJson() const {
    return {{"shortName", shortName}, {"name", name}};
}

Json DisciplineEntryIds::toJson() const {
    // An explicit array again, so a discipline without entries still gets a list.
    Json ids = Json::array();
    for (const auto& id : entryIds) ids.push_back(id.str());
    return {{"disciplineId", disciplineId.str()}, {"entryIds", std::move(ids)}};
}

}  // namespace qor
