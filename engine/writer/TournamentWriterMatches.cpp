/*
 * Adds, changes and removes matches and stores a group's standings. Each method does its work
 * inside one runAtomically block: it checks the ids it was given first and then hands change
 * objects to record. Methods that return updated matches read them back from the database after
 * recording, while addMatches returns the objects it built itself.
 */
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/changes/ChangeBuilders.h"
#include "engine/records/JsonFields.h"
#include "engine/writer/NewRecord.h"
#include "engine/writer/TournamentWriter.h"

namespace qor {

std::vector<Match> TournamentWriter::addMatches(const TournamentId& tournamentId, const StageId& stageId,
                                                const GroupId& groupId, const RoundId& roundId, int roundOrder,
                                                const std::vector<Json>& matches) {
    return handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        check_.stage(stageId);
        check_.group(groupId);
        check_.round(roundId);
        std::vector<Match> added;
        if (matches.empty()) return added;
        // The order is read once and counted up locally, because the new matches are recorded only
        // after the loop. With a current order of 4, three matches get 4, 5 and 6.
        int order = database_.matches.getCurrentOrder(roundId);
        for (const Json& fields : matches) {
            Json base = {{"tournamentId", tournamentId.str()}, {"stageId", stageId.str()}, {"groupId", groupId.str()},
                         {"roundId", roundId.str()},           {"roundOrder", roundOrder}, {"order", order++}};
            added.push_back(Match::fromJson(writer::overlaid(std::move(base), fields, "Match")));
        }
        record(changes::addMatches(added));
        return added;
    });
}

Match TournamentWriter::updateMatch(const MatchId& matchId, const Json& partial) {
    return handler_.runAtomically([&] {
        check_.match(matchId);
        record(changes::updateMatch(matchId, partial));
        return database_.matches.findById(matchId).value();
    });
}

std::vector<Match> TournamentWriter::updateMatches(const std::vector<Json>& partials) {
    return handler_.runAtomically([&] {
        std::vector<MatchId> matchIds;
        for (const Json& partial : partials) matchIds.push_back(FieldReader(partial, "Match").get<MatchId>("_id"));
        // All ids are collected and checked before the first change is recorded.
        check_.matches(matchIds, "matchId");
        std::vector<Match> updated;
        for (std::size_t index = 0; index < partials.size(); ++index) {
            Json partial = partials[index];
            // The id selects the match and is passed on its own, so it must not also appear among
            // the changed fields.
            partial.erase("_id");
            record(changes::updateMatch(matchIds[index], partial));
        }
        // Reading back waits until every change is recorded, so an id listed twice returns its
        // final state both times.
        for (const MatchId& matchId : matchIds) updated.push_back(database_.matches.findById(matchId).value());
        return updated;
    });
}

void TournamentWriter::removeMatches(const std::vector<MatchId>& matchIds) {
    handler_.runAtomically([&] {
        check_.matches(matchIds);
        if (!matchIds.empty()) record(changes::removeMatches(matchIds));
    });
}

// Writes only the difference to the stored table. With a and b stored, and a unchanged plus a new
// c given, b is removed, c is written and a is left alone.
void TournamentWriter::updateStandings(const GroupId& groupId, const std::vector<StandingsRow>& rows) {
    handler_.runAtomically([&] {
        check_.group(groupId);
        // An empty list too removes the stored rows: a group without entries has no table.
        std::set<std::string> givenIds;
        for (const StandingsRow& row : rows) givenIds.insert(row.id);
        std::map<std::string, std::optional<std::string>> storedHashes;
        std::vector<std::string> removed;
        for (const StandingsRow& row : database_.standings.findByGroup(groupId)) {
            storedHashes[row.id] = row.hash;
            if (!givenIds.contains(row.id)) removed.push_back(row.id);
        }
        std::vector<StandingsRow> changed;
        for (const StandingsRow& row : rows) {
            const auto stored = storedHashes.find(row.id);
            // Only the hash decides whether a known row is written, so a row with changed values
            // needs a new hash. A stored row without a hash differs from a given row that has one.
            if (stored == storedHashes.end() || stored->second != row.hash) changed.push_back(row);
        }
        if (!removed.empty()) record(changes::removeStandings(removed));
        if (!changed.empty()) record(changes::updateStandings(changed));
    });
}

}  // namespace qor
