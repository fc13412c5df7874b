/*
 * Measures how long the persistence service takes to load a log of 20,000 transactions.
 * RecordedTournament produces the log during preparation: the writer makes changes, the change
 * handler collects them, and cut turns what was collected into one transaction. Each timed run
 * then loads the same log into a new, empty database through a new PersistenceService. Loading is
 * awaited, so the run covers all of it.
 */
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boundary/bench/BenchCase.h"
#include "competition/standings/StandingsServiceRecalculation.h"
#include "engine/lock/ResourceLock.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/records/Match.h"
#include "engine/records/Stage.h"
#include "engine/records/Tournament.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/transactions/ChangeHandler.h"
#include "engine/writer/TournamentWriter.h"

namespace qor::bench {
namespace {

constexpr std::size_t kTransactionCount = 20000;
constexpr int kGroupCount = 16;
constexpr int kEntriesPerGroup = 16;
constexpr int kMatchesPerRound = kEntriesPerGroup / 2;

const TournamentId kTournament("qor:t");

// Bytes that do not repeat for 65,537 draws, so the tens of thousands of
// record ids drawn from them stay apart.
std::vector<std::uint8_t> idBytes() {
    std::vector<std::uint8_t> bytes(65537);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Takes the fields from a real Stage, so they follow its JSON form, and erases those that addStage
// gets as arguments or that are left for it to set.
Json stageFields() {
    Stage stage;
    stage.name = "Preliminary Round";
    stage.tournamentMode = "swiss";
    stage.options = StageOptions::defaults();
    Json fields = stage.toJson();
    for (const char* decided : {"_id", "tournamentId", "disciplineIds", "order", "state"}) fields.erase(decided);
    return fields;
}

// Keeps the id, unlike stageFields, because the recording chooses its own match ids. The
// tournament, stage, group and round go to addMatches as arguments.
Json matchFields(const MatchId& id, const EntryId& left, const EntryId& right) {
    Match match;
    match.id = id;
    match.entries = {left, right};
    match.entryIds = {left, right};
    Json fields = match.toJson();
    for (const char* decided : {"tournamentId", "stageId", "groupId", "roundId", "roundOrder", "order"})
        fields.erase(decided);
    return fields;
}

// Winner 0 gives 7:4, winner 1 gives 4:7; the points repeat the score of the single set.
Json playedResult(int winner) {
    const int left = winner == 0 ? 7 : 4;
    const int right = winner == 0 ? 4 : 7;
    return {{"state", "played"}, {"encounters", {{{left, right}}}}, {"points", {left, right}}, {"winner", winner}};
}

// A swiss stage of 16 groups of 16 players recorded through the writer, one
// operation per transaction: round after round each group gets its round, its
// matches drawn one by one and their results, until there are 20,000.
class RecordedTournament {
public:
    RecordedTournament()
        : random_(idBytes()),
          handler_(database_, scheduler_, scheduler_, random_, true),
          writer_(database_, handler_, scheduler_, random_) {}

    // Follows the order of dependence, since later calls need ids from earlier ones. It adds to
    // members, so a second call would continue the first log instead of starting a new one.
    std::vector<Transaction> record() {
        writer_.addTournament(Tournament::create(kTournament, "table_soccer", "2024-04-27T14:20:00.772Z"));
        cut();
        const DisciplineId discipline =
            writer_.addDiscipline(kTournament, {{"name", "Singles"}, {"shortName", "S"}, {"entryType", "single"}}).id;
        cut();
        stage_ = writer_.addStage(kTournament, {discipline}, stageFields()).id;
        cut();
        // A group and its 16 entries go into one transaction, as cut follows both calls.
        for (int group = 0; group < kGroupCount; ++group) {
            groups_.push_back(writer_
                                  .addGroup(kTournament, {discipline}, stage_,
                                            {{"name", std::to_string(group)}, {"state", "running"}})
                                  .id);
            std::vector<Entry> entries;
            for (int place = 0; place < kEntriesPerGroup; ++place)
                entries.push_back(testing::playerEntry(entryName(group, place)));
            writer_.addEntriesToDiscipline(entries, kTournament, discipline, stage_, groups_.back());
            cut();
        }
        // The limit is tested in every loop, so the log stops at exactly 20,000. With 19
        // transactions of set-up and 1 + 8 + 8 = 17 per group and round, a sweep over all groups
        // adds 272, and the last round is left incomplete.
        for (int round = 0; transactions_.size() < kTransactionCount; ++round) {
            for (int group = 0; group < kGroupCount && transactions_.size() < kTransactionCount; ++group)
                playRound(group, round);
        }
        return transactions_;
    }

private:
    static std::string entryName(int group, int place) {
        return "qor:e" + std::to_string(group * kEntriesPerGroup + place);
    }

    void cut() {
        // The handler may return nothing, in which case no transaction is added. The clock moves
        // on either way, so the next changes are made at a later time.
        if (std::optional<Transaction> transaction = handler_.createTransaction())
            transactions_.push_back(std::move(*transaction));
        scheduler_.advanceBy(1000);
    }

    // Each round pairs every player with a different neighbour.
    void playRound(int group, int round) {
        const GroupId& groupId = groups_[static_cast<std::size_t>(group)];
        const Round added = writer_.addRound(kTournament, stage_, groupId, round, {{"index", round}});
        cut();
        std::vector<MatchId> matches;
        for (int table = 0; table < kMatchesPerRound && transactions_.size() < kTransactionCount; ++table) {
            const EntryId left(entryName(group, 2 * table));
            // Right places are odd and left ones even, so nobody meets themselves. Place 0 meets
            // 1, then 3, then 5; after eight rounds the shift reaches 16 and the pairs start over.
            const EntryId right(entryName(group, (2 * table + 1 + 2 * round) % kEntriesPerGroup));
            // The log size serves as a running number for the id: it grows with the cut after each
            // match, so no two matches share one.
            matches.push_back(
                writer_
                    .addMatches(kTournament, stage_, groupId, added.id, round,
                                {matchFields(MatchId("qor:m" + std::to_string(transactions_.size())), left, right)})
                    .front()
                    .id);
            cut();
        }
        for (std::size_t table = 0; table < matches.size() && transactions_.size() < kTransactionCount; ++table) {
            writer_.updateMatch(matches[table],
                                playedResult(static_cast<int>((table + static_cast<std::size_t>(round)) % 2)));
            cut();
        }
    }

    // Built in this order whatever the constructor lists: the handler needs the first three, the
    // writer needs the handler as well.
    testing::FakeScheduler scheduler_;
    testing::SequenceRandomSource random_;
    TournamentDatabase database_{kTournament, true};
    ChangeHandler handler_;
    TournamentWriter writer_;
    StageId stage_;
    std::vector<GroupId> groups_;
    std::vector<Transaction> transactions_;
};

}  // namespace

std::vector<BenchCase> replayBenchCases() {
    return {
        {"replaying 20,000 transactions",
         [] {
             // record returns a copy of the log, so the recorder and its database are gone before
             // timing starts.
             auto transactions = std::make_shared<const std::vector<Transaction>>(RecordedTournament().record());
             return [transactions] {
                 testing::FakeScheduler scheduler;
                 testing::SequenceRandomSource random({7});
                 TournamentDatabase database(kTournament, true);
                 ResourceLock lock(scheduler);
                 StandingsServiceRecalculation standings(scheduler);
                 PersistenceOptions options;
                 options.timestampGenerator = &scheduler;
                 PersistenceService persistence(database, options, scheduler, random, lock, standings);
                 testing::await(scheduler, persistence.loadTournament(*transactions));
                 keep(static_cast<std::size_t>(persistence.changeHandler.lastTransactionNumber()));
             };
         }},
    };
}

}  // namespace qor::bench
