#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/Discipline.h"
#include "engine/records/Match.h"
#include "engine/records/Stage.h"
#include "engine/records/Tournament.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/transactions/ChangeHandler.h"
#include "engine/transactions/Transaction.h"
#include "engine/writer/TournamentWriter.h"

namespace qor::testing {

inline const TournamentId kTestTournament("t1");

// Bytes 1, 2 ... 250 over and over: ids drawn from them differ.
inline std::vector<std::uint8_t> countingBytes() {
    std::vector<std::uint8_t> bytes;
    for (int value = 1; value <= 250; ++value) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

inline Json disciplineFields(const std::string& name, EntryType entryType) {
    return {{"name", name}, {"shortName", name.substr(0, 1)}, {"entryType", toString(entryType)}};
}

// A stage's own members, as the setup form makes them.
inline Json stageFields(const std::string& name) {
    Stage stage;
    stage.name = name;
    stage.tournamentMode = "swiss";
    stage.options = StageOptions::defaults();
    Json fields = stage.toJson();
    for (const char* decided : {"_id", "tournamentId", "disciplineIds", "order", "state"}) fields.erase(decided);
    return fields;
}

inline Json groupFields() {
    return {{"name", "A"}, {"state", "planned"}};
}

inline Json roundFields(int index) {
    return {{"index", index}};
}

// A drawn match of two entries, without the members the writer decides.
inline Json matchFields(const std::string& id, const std::string& left, const std::string& right) {
    Match match;
    match.id = MatchId(id);
    match.entries = {EntryId(left), EntryId(right)};
    match.entryIds = {EntryId(left), EntryId(right)};
    Json fields = match.toJson();
    for (const char* decided : {"tournamentId", "stageId", "groupId", "roundId", "roundOrder", "order"})
        fields.erase(decided);
    return fields;
}

// The records a draw starts from: one discipline with a stage, a group and a round.
struct Structure {
    Discipline discipline;
    Stage stage;
    Group group;
    Round round;
};

// A store with its change handler and writer on virtual time; every
// transaction announced on the handler's stream is collected in `cut`.
class WriterTestBed {
public:
    explicit WriterTestBed(bool manualMode = false, std::vector<std::uint8_t> randomBytes = countingBytes())
        : random(std::move(randomBytes)),
          handler(database, scheduler, scheduler, random, manualMode),
          writer(database, handler, scheduler, random),
          collecting_(handler.transactionStream.subscribe([this](const Transaction& t) { cut.push_back(t); })) {}

    FakeScheduler scheduler;
    LoggerFactoryScope logs{scheduler};
    SequenceRandomSource random;
    TournamentDatabase database{kTestTournament, true};
    ChangeHandler handler;
    TournamentWriter writer;
    std::vector<Transaction> cut;

    // The tournament, stored without a change.
    void storeTournament() { database.tournaments.add(Tournament::create(kTestTournament, "foosball", nowIso())); }

    // Cuts what the setup recorded, so that a test sees only its own changes.
    void settle() {
        handler.createTransaction();
        cut.clear();
    }

    Structure addStructure(EntryType entryType = EntryType::Single) {
        const Discipline discipline = writer.addDiscipline(kTestTournament, disciplineFields("Singles", entryType));
        const Stage stage = writer.addStage(kTestTournament, {discipline.id}, stageFields("Preliminary Round"));
        const Group group = writer.addGroup(kTestTournament, {discipline.id}, stage.id, groupFields());
        const Round round = writer.addRound(kTestTournament, stage.id, group.id, 0, roundFields(0));
        return {discipline, stage, group, round};
    }

    std::string nowIso() const { return toIsoString(scheduler.nowMs()); }

    std::vector<std::string> loggedKinds() const {
        std::vector<std::string> kinds;
        for (const Change& change : handler.changeLog()) kinds.push_back(changeKindName(change.kind));
        return kinds;
    }

private:
    Subscription collecting_;
};

inline std::vector<std::string> kindsOf(const Transaction& transaction) {
    std::vector<std::string> kinds;
    for (const Json& change : transaction.changes) kinds.push_back(change.at("change").get<std::string>());
    return kinds;
}

}  // namespace qor::testing
