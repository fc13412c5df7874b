/*
 * Plays an elimination on one store, then loads its transaction log into a second store and
 * expects identical dumps. A Device bundles a store with the services it needs, and both devices
 * share one virtual clock. ScriptedElimination writes straight through the writer: it sets up the
 * tournament, draws the bracket, then alternates between saving results and writing the advanced
 * bracket back. After each step it lets the batch window pass, so the log consists of several
 * transactions instead of one.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/elimination/EliminationSeeder.h"
#include "competition/modes/ModeRegistry.h"
#include "competition/standings/StandingsServiceRecalculation.h"
#include "engine/json/JsonText.h"
#include "engine/lock/ResourceLock.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor {
namespace {

using testing::kTestTournament;

// A store of its own with a persistence service that recalculates standings
// through the standings service, stamped by the shared virtual clock.
struct Device {
    explicit Device(testing::FakeScheduler& scheduler)
        : random(testing::countingBytes()),
          lock(scheduler),
          standings(scheduler),
          persistence(database, options(scheduler), scheduler, random, lock, standings) {}

    // Keeps the address of the clock, so the scheduler has to outlive the device.
    static PersistenceOptions options(const Clock& clock) {
        PersistenceOptions options;
        options.timestampGenerator = &clock;
        return options;
    }

    std::string dumpText() { return toJsonText(persistence.dump("3.0.0", "table_soccer").toJson()); }

    testing::SequenceRandomSource random;
    TournamentDatabase database{kTestTournament, true};
    ResourceLock lock;
    StandingsServiceRecalculation standings;
    // Comes last because its constructor takes the database, the lock, the random source and the
    // standings, which must exist by then.
    PersistenceService persistence;
};

std::vector<EntryId> sideEntryIds(const ModeMatch& sides) {
    std::vector<EntryId> ids;
    for (const MatchSide& side : sides) {
        // Places still open hold no entry id and are skipped, so the result may have fewer ids
        // than the match has sides. Callers use the count to tell whether a match is complete.
        if (const auto* id = std::get_if<EntryId>(&side)) ids.push_back(*id);
    }
    return ids;
}

// Fills the sides and the id list from the same source, so the two cannot disagree in what is
// written.
Match drawnMatch(const ModeMatch& sides, MatchState state) {
    Match match;
    match.entries = sides;
    match.entryIds = sideEntryIds(sides);
    match.state = state;
    return match;
}

// A new match of the bracket, without the members the writer decides.
Json newMatchFields(const std::string& id, const ModeMatch& sides) {
    Match match = drawnMatch(sides, initialMatchState(sides));
    match.id = MatchId(id);
    Json fields = match.toJson();
    // These come from the arguments of addMatches and from the writer, so the default values of a
    // fresh Match must not be sent along.
    for (const char* decided : {"tournamentId", "stageId", "groupId", "roundId", "roundOrder", "order"})
        fields.erase(decided);
    return fields;
}

// The sides, their entry ids and the state of a match drawn again.
Json redrawnMembers(const ModeMatch& sides, MatchState state) {
    // Goes through Match::toJson so that a patch has the same format as a new match. Only three
    // members are returned, which keeps a redraw from touching points or encounters.
    const Json json = drawnMatch(sides, state).toJson();
    return {{"entries", json.at("entries")}, {"entryIds", json.at("entryIds")}, {"state", json.at("state")}};
}

// A complete patch for a decided match: winner 0 gives 7:3, winner 1 gives 3:7, with the
// encounter, the points and the winner in agreement.
Json playedResult(int winner) {
    const int left = winner == 0 ? 7 : 3;
    const int right = winner == 0 ? 3 : 7;
    return {{"state", "played"}, {"encounters", {{{left, right}}}}, {"points", {left, right}}, {"winner", winner}};
}

// A single elimination of seven entries with its third-place match, played
// through the writer the way the group life cycle drives it.
class ScriptedElimination {
public:
    ScriptedElimination(testing::FakeScheduler& scheduler, Device& device)
        : scheduler_(scheduler),
          writer_(device.persistence.writer),
          mode_(createMode("elimination")),
          context_{scheduler, device.random} {}

    void run() {
        setUp();
        drawBracket();
        // Seven entries leave one bye, so the first round has three matches to decide and the
        // second has two. The final and the third-place match receive their sides in the last step
        // but are not played.
        saveResults(0, {0, 1, 0});
        advanceBracket();
        saveResults(1, {1, 0});
        advanceBracket();
    }

    std::size_t matchCount() const {
        std::size_t count = 0;
        for (const auto& round : matchIds_) count += round.size();
        return count;
    }

private:
    void cutBatch() {
        // Moves the clock beyond the batch window so that the changes made so far are closed as a
        // transaction, then lets the work that is due finish before the next step writes.
        scheduler_.advanceBy(ChangeHandler::kBatchWindowMs + 50);
        scheduler_.runUntilIdle();
    }

    void setUp() {
        writer_.addTournament(Tournament::create(kTestTournament, "table_soccer", toIsoString(scheduler_.nowMs())));
        cutBatch();
        discipline_ =
            writer_.addDiscipline(kTestTournament, testing::disciplineFields("Singles", EntryType::Single)).id;
        Json fields = testing::stageFields("Finals");
        fields["tournamentMode"] = std::string(mode_->id());
        fields["options"]["eliminationThirdPlace"] = true;
        // Each id returned by the writer is needed for the next call, which fixes the order of
        // discipline, stage, group and finally entries.
        stage_ = writer_.addStage(kTestTournament, {discipline_}, fields).id;
        group_ = writer_.addGroup(kTestTournament, {discipline_}, stage_, testing::groupFields()).id;
        cutBatch();
        std::vector<Entry> entries;
        for (int rank = 1; rank <= 7; ++rank) {
            entries.push_back(testing::playerEntry("p" + std::to_string(rank)));
            entryIds_.push_back(entries.back().id);
        }
        writer_.addEntriesToDiscipline(entries, kTestTournament, discipline_, stage_, group_);
        cutBatch();
    }

    void drawBracket() {
        // Check-in order doubles as the ranking, so p1 is the top seed.
        std::vector<MatchSide> ranked(entryIds_.begin(), entryIds_.end());
        schedule_ = mode_->initializeFromSeed(EliminationSeeder::createFromTable(ranked), StageOptions::defaults());
        const int roundCount = static_cast<int>(schedule_.size());
        for (int index = 0; index < roundCount; ++index) {
            Json fields = testing::roundFields(index);
            if (const std::optional<RoundTitle> title = mode_->generateRoundName(index, roundCount)) {
                fields["name"] = toString(title->name);
                if (title->nameParams) fields["nameParams"] = *title->nameParams;
            }
            const Round round = writer_.addRound(kTestTournament, stage_, group_, index, fields);
            std::vector<Json> matches;
            for (const ModeMatch& sides : schedule_[static_cast<std::size_t>(index)]) {
                // Built before the match is appended, so the size is the index: the third match of
                // the first round becomes m0-2.
                const std::string id = "m" + std::to_string(index) + "-" + std::to_string(matches.size());
                matches.push_back(newMatchFields(id, sides));
            }
            matchIds_.emplace_back();
            // The ids are collected in the order of the schedule, so that the same pair of indices
            // finds a match and its id later on.
            for (const Match& match : writer_.addMatches(kTestTournament, stage_, group_, round.id, index, matches)) {
                matchIds_.back().push_back(match.id);
            }
            // One empty result per match, so winners can be filled in by index and unplayed
            // matches stay recognisable.
            winners_.emplace_back(matches.size());
        }
        cutBatch();
    }

    // One result per match of the round that has both sides, in order.
    void saveResults(std::size_t round, const std::vector<int>& results) {
        std::size_t next = 0;
        for (std::size_t match = 0; match < schedule_[round].size(); ++match) {
            // Byes and matches still waiting for a side use up no result, so the results list
            // counts playable matches only.
            if (sideEntryIds(schedule_[round][match]).size() != 2) continue;
            ASSERT_LT(next, results.size());
            writer_.updateMatch(matchIds_[round][match], playedResult(results[next]));
            winners_[round][match] = results[next];
            ++next;
        }
        // Together with the check in the loop, this demands exactly as many results as there were
        // complete matches.
        ASSERT_EQ(next, results.size());
        cutBatch();
    }

    // The bracket the mode computes from the results, written back where a match changed.
    void advanceBracket() {
        const Schedule next = testing::await(
            scheduler_,
            mode_->newRound(context_, entryIds_, schedule_, winners_, StageOptions::defaults(), EntryType::Single, {}));
        ASSERT_EQ(next.size(), schedule_.size());
        for (std::size_t round = 0; round < next.size(); ++round) {
            // The new bracket may change sides but not its shape, otherwise the stored match ids
            // would no longer belong to the right places.
            ASSERT_EQ(next[round].size(), schedule_[round].size());
            for (std::size_t match = 0; match < next[round].size(); ++match) {
                // Matches that stayed the same are not written, so the log holds only real
                // changes.
                if (next[round][match] == schedule_[round][match]) continue;
                // A recorded winner means the match was played. redrawnMatchState then settles the
                // final state with the new sides taken into account.
                const MatchState state = winners_[round][match] ? MatchState::Played : MatchState::Open;
                writer_.updateMatch(matchIds_[round][match],
                                    redrawnMembers(next[round][match], redrawnMatchState(state, next[round][match])));
            }
        }
        // Replaced only after the comparison, which needs the previous bracket.
        schedule_ = next;
        cutBatch();
    }

    testing::FakeScheduler& scheduler_;
    TournamentWriter& writer_;
    std::unique_ptr<TournamentMode> mode_;
    DrawContext context_;
    DisciplineId discipline_;
    StageId stage_;
    GroupId group_;
    std::vector<EntryId> entryIds_;
    // The schedule, the winners and the match ids are parallel and share the indices of round and
    // match, so they must keep the same shape.
    Schedule schedule_;
    Winners winners_;
    std::vector<std::vector<MatchId>> matchIds_;
};

TEST(ReplayEqualsLive, AReplayedEliminationGivesTheSameDump) {
    testing::FakeScheduler scheduler;
    Device live(scheduler);
    ScriptedElimination script(scheduler, live);
    script.run();
    // The assertions inside the script only leave the helper they stand in, so a fatal failure
    // there has to be picked up here before the log is used.
    if (::testing::Test::HasFatalFailure()) return;

    const std::vector<Transaction> log = live.persistence.changeHandler.getTransactionLog();
    // The script closes a batch eight times: three times in the setup, once for the draw and once
    // for each of the four steps after it.
    ASSERT_GE(log.size(), 8u);
    const Json liveDump = live.persistence.dump("3.0.0", "table_soccer").toJson();
    // The comparison only means something when the bracket advanced and standings were stored.
    ASSERT_EQ(liveDump.at("matches").size(), script.matchCount());
    // One row for each of the seven entries.
    ASSERT_EQ(liveDump.at("standings").size(), 7u);

    // Starts with an empty store and is given only the log. It shares the clock but has its own
    // random source, lock and standings.
    Device replayed(scheduler);
    testing::await(scheduler, replayed.persistence.loadTournament(log));
    // The replayed store also has to know the last transaction number, which is checked apart from
    // the dump.
    EXPECT_EQ(replayed.persistence.changeHandler.lastTransactionNumber(), log.back().number);
    EXPECT_EQ(replayed.dumpText(), live.dumpText());
}

}  // namespace
}  // namespace qor
