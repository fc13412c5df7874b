/*
 * Gives tests a whole tournament that is changed through the TournamentManager and read through
 * the store. A test calls open to reach the checked-in state, then start with the stage id that
 * open returned, and after that looks at groups, rounds and courts with the small readers. These
 * fetch from the store on each call, so they show the state after the latest change.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "competition/lifecycle/GroupDrawInput.h"
#include "competition/manager/TournamentManager.h"
#include "competition/tests/lifecycle/FlowTestBed.h"
#include "engine/json/JsonText.h"

namespace qor::testing {

// The names run from p1 upwards, as in FlowTestBed.
inline std::vector<Entry> players(int count) {
    std::vector<Entry> entries;
    for (int number = 1; number <= count; ++number) entries.push_back(playerEntry("p" + std::to_string(number)));
    return entries;
}

inline std::vector<EncounterResult> oneSet(int left, int right) {
    return {{{left, right}}};
}

// A tournament driven through its manager only, as the application drives it.
struct ManagedTournament {
    // The manager works on the persistence, lock and random source of the bed, so the bed must
    // stay declared before it.
    ManagedTournament() : manager(kTestTournament, bed.persistence, bed.lock, bed.random) {}

    // A tournament with one discipline whose single stage plays the mode, the
    // courts made at check-in and the entries checked in.
    StageId open(const std::string& mode, const std::vector<Entry>& entries, int courts,
                 EntryType entryType = EntryType::Single, const Json& stageOptions = Json::object(),
                 const Json& tournamentOptions = Json::object()) {
        bed.await(manager.createTournament("table_soccer", Json::object(), tournamentOptions));
        // The given options are laid over the full defaults, so a test names only what differs.
        Json options = StageOptions::defaults().toJson();
        options.update(stageOptions);
        disciplineId = bed.await(manager.addDisciplineWithStage("Singles", "S", "Qualification", entryType, mode,
                                                                options, StandingsConfig{}.toJson()))
                           .id;
        // The courts are made before the entries arrive, and the stage is returned unstarted so
        // that a test can still act on it.
        bed.await(manager.prepareForCheckIn(courts));
        bed.await(manager.addEntriesToDiscipline(entries, disciplineId));
        return reader().stagesByDiscipline(disciplineId).front().id;
    }

    void start(const StageId& stageId) { bed.await(manager.startStages({stageId}, {.skipGroupCreation = true})); }

    const TournamentReader& reader() const { return bed.persistence.reader; }

    GroupId onlyGroup(const StageId& stageId) const { return reader().groupsByStage(stageId).front().id; }

    std::vector<Match> roundMatches(const GroupId& groupId, std::size_t index) const {
        const standings::GroupRounds stored = readStoredRounds(reader(), groupId);
        // An index beyond the stored rounds gives an empty list, so a test can ask whether a round
        // has been drawn yet.
        return index < stored.size() ? stored[index].matches : std::vector<Match>{};
    }

    // Courts are counted from 1 here: court 1 is the first in the list. A number outside the list
    // throws from at.
    Court court(int number) const { return reader().courtsByTournament(kTestTournament).at(std::size_t(number - 1)); }

    std::optional<MatchId> matchOnCourt(int number) const {
        const std::optional<ActiveMatch> active = reader().activeMatchByCourt(kTestTournament, court(number).id);
        // No value means that no match is active on that court.
        return active ? std::optional<MatchId>(active->matchId) : std::nullopt;
    }

    // Puts the whole dump into one text, so two states can be compared with a single check.
    std::string dumpText() { return toJsonText(bed.persistence.dump("3.0.0", "table_soccer").toJson()); }

    FlowTestBed bed;
    TournamentManager manager;
    DisciplineId disciplineId;
};

}  // namespace qor::testing
