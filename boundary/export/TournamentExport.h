#pragma once

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/reader/TournamentReader.h"

namespace qor {

// The nested, self-contained picture of a tournament (version 21): the
// "Export" file and the input of the import. Every node but the root carries
// the record hash of itself with its children's hashes.
using TournamentExportTree = Json;

class TournamentExport {
public:
    static constexpr int kVersion = 21;

    explicit TournamentExport(const TournamentReader& reader) : reader_(reader) {}

    // Reads only; fails with "Tournament not found (<id>)".
    TournamentExportTree createExport(const TournamentId& tournamentId) const;

private:
    Json disciplineNode(const Discipline& discipline) const;
    Json stageNode(const Stage& stage) const;
    Json groupNode(const Group& group, const Stage& stage, const Json& stageOptions) const;
    Json roundNode(const Round& round) const;
    Json courtNode(const TournamentId& tournamentId, const Court& court) const;

    const TournamentReader& reader_;
};

// The tournament's export tree, as the reader's call "exportTournament" answers it.
TournamentExportTree exportTournament(const TournamentReader& reader, const TournamentId& tournamentId);

}  // namespace qor
