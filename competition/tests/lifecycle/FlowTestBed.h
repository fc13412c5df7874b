/*
 * Sets up a complete store for the life cycle tests, all in memory of one object and driven by a
 * fake scheduler. The constructor wires scheduler, lock, standings and persistence together and
 * adds the test tournament, so addStage can be called right away. Tests then build managers on the
 * shared context and run their promises through await.
 */
#pragma once

#include <string>
#include <vector>

#include "competition/lifecycle/FlowContext.h"
#include "competition/standings/StandingsServiceRecalculation.h"
#include "competition/tests/SeededRandomSource.h"
#include "engine/lock/ResourceLock.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor::testing {

// A tournament store with its persistence service on a virtual clock, and the
// context the group, stage and discipline managers work in.
struct FlowTestBed {
    // The members are built in the order of their declaration: the persistence service needs the
    // scheduler, database, random source, lock and standings, and the context needs the reader and
    // writer of that service. Moving a declaration would use a member before it exists.
    FlowTestBed()
        : lock(scheduler),
          standings(scheduler),
          persistence(database, options(scheduler), scheduler, random, lock, standings),
          context{persistence.reader, persistence.writer, {scheduler, random}, scheduler} {
        persistence.writer.addTournament(
            Tournament::create(kTestTournament, "table_soccer", toIsoString(scheduler.nowMs())));
    }

    static PersistenceOptions options(const Clock& clock) {
        PersistenceOptions options;
        // Only the address of the clock is kept here, so the clock has to outlive the options.
        options.timestampGenerator = &clock;
        return options;
    }

    // A discipline of players with one stage in the mode and `count` entries checked in.
    StageId addStage(const std::string& mode, int count, const Json& options = Json::object()) {
        // Each call adds a new discipline, and the member then names the latest one.
        discipline = persistence.writer.addDiscipline(kTestTournament, disciplineFields("Singles", EntryType::Single)).id;
        Json fields = stageFields("Stage");
        fields["tournamentMode"] = mode;
        // Options are set key by key, so those that stageFields already filled in remain unless
        // the caller names them.
        for (const auto& option : options.items()) fields["options"][option.key()] = option.value();
        const StageId stage = persistence.writer.addStage(kTestTournament, {discipline}, fields).id;
        std::vector<Entry> entries;
        for (int number = 1; number <= count; ++number) entries.push_back(playerEntry("p" + std::to_string(number)));
        persistence.writer.addEntriesToDiscipline(entries, kTestTournament, discipline, stage);
        return stage;
    }

    template <class T>
    T await(const Promise<T>& promise) {
        return testing::await(scheduler, promise);
    }

    FakeScheduler scheduler;
    // A fixed seed makes the draws of a test repeat from run to run.
    SeededRandomSource random{7};
    TournamentDatabase database{kTestTournament, true};
    ResourceLock lock;
    StandingsServiceRecalculation standings;
    PersistenceService persistence;
    FlowContext context;
    DisciplineId discipline;
};

}  // namespace qor::testing
