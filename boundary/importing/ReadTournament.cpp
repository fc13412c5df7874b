/*
 * Builds the tournament record from the root of an export tree by creating a default record,
 * overwriting it with the root's members and converting the result back into a record.
 */
#include "boundary/importing/ReadTournament.h"

#include <utility>

#include "boundary/importing/NodeOptions.h"

namespace qor::importing {
namespace {

// The root members that belong to the tournament record; `options` comes apart.
constexpr const char* kTournamentMembers[] = {
    "code",        "name",     "description", "startTime",        "endTime",
    "locationId",  "seriesId", "entryFee",    "entryFeeCurrency", "state",
    "stateDetail", "ownerId",  "adminIds",    "createdAt",        "updatedAt",
};

}  // namespace

Tournament readTournament(const FileNode& root, const std::string& nowIso) {
    root.requireRecord();
    TournamentId id(root.id("_id"));
    std::string sport = root.text("sport");
    Json record = Tournament::create(std::move(id), std::move(sport), nowIso).toJson();
    for (const char* member : kTournamentMembers) {
        // Members the root lacks keep their creation default.
        if (const std::optional<FileNode> value = root.optionalMember(member)) record[member] = value->json();
    }
    // Options are handled apart from the list because their hash has to be dropped; they replace
    // the default options as a whole.
    if (const std::optional<Json> options = nodeOptions(root)) record["options"] = *options;
    return recordAt<Tournament>(root, record);
}

}  // namespace qor::importing
