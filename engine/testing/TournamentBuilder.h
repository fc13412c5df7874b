/*
 * Builds test tournaments step by step: a method fills a record with defaults, lets the caller's
 * change adjust it, stores it and returns the builder so that calls can be chained. Records lower
 * down copy their owners' ids from the database, so calls must run from the top: stage, then
 * group, round, match and active match. Nothing is buffered; each call writes to the database at
 * once, and a later call sees what earlier ones stored.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/RecordIds.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::testing {

// Fills a database through its repositories the way the writer would: orders
// counted on per owner, owners copied into the records they hold. Every
// method takes an optional change applied to the record before it is stored.
class TournamentBuilder {
public:
    template <class Record>
    using Change = std::function<void(Record&)>;

    // Only a reference is kept, so the database must outlive the builder, and changes made to it
    // directly between calls are seen by the next call.
    explicit TournamentBuilder(TournamentDatabase& database) : db_(database) {}

    const TournamentId& tournamentId() const { return db_.tournamentId; }

    TournamentBuilder& tournament(const Change<Tournament>& change = {}) {
        Tournament tournament = Tournament::create(db_.tournamentId, "table_soccer", "2024-04-27T14:20:00.772Z");
        // The change runs after the defaults and before the add, so it can override a default and
        // the repository receives only the finished record.
        apply(change, tournament);
        db_.tournaments.add(tournament);
        return *this;
    }

    TournamentBuilder& discipline(const std::string& id, EntryType entryType = EntryType::Single,
                                  const Change<Discipline>& change = {}) {
        Discipline discipline;
        discipline.id = DisciplineId(id);
        discipline.tournamentId = db_.tournamentId;
        // The order is asked for before the add below, while this discipline is not yet in the
        // repository.
        discipline.order = db_.disciplines.getCurrentOrder(db_.tournamentId);
        discipline.name = "Discipline " + id;
        discipline.shortName = id;
        discipline.entryType = entryType;
        apply(change, discipline);
        db_.disciplines.add(discipline);
        return *this;
    }

    TournamentBuilder& stage(const std::string& id, const std::vector<std::string>& disciplineIds,
                             StageState state = StageState::Planned, const std::string& mode = "swiss",
                             const Change<Stage>& change = {}) {
        Stage stage;
        stage.id = StageId(id);
        stage.tournamentId = db_.tournamentId;
        for (const auto& disciplineId : disciplineIds) stage.disciplineIds.emplace_back(disciplineId);
        // A stage may belong to several disciplines, but its order is counted within the first
        // one, so the list must name at least one. The order is fixed before the change runs: a
        // change that replaces disciplineIds has to set the order itself if it matters.
        stage.order = db_.stages.getCurrentOrder(stage.disciplineIds.front());
        stage.name = "Stage " + id;
        stage.state = state;
        stage.tournamentMode = mode;
        apply(change, stage);
        db_.stages.add(stage);
        return *this;
    }

    TournamentBuilder& group(const std::string& id, const std::string& stageId, GroupState state = GroupState::Planned,
                             const Change<Group>& change = {}) {
        // The stage must be stored already. The group takes a copy of its discipline ids, so a
        // later change to the stage does not reach the group.
        const Stage stage = *db_.stages.findById(StageId(stageId));
        Group group;
        group.id = GroupId(id);
        group.tournamentId = db_.tournamentId;
        group.disciplineIds = stage.disciplineIds;
        group.stageId = stage.id;
        group.order = db_.groups.getCurrentOrder(stage.id);
        group.state = state;
        apply(change, group);
        db_.groups.add(group);
        return *this;
    }

    TournamentBuilder& round(const std::string& id, const std::string& groupId, int index,
                             const Change<Round>& change = {}) {
        // The group must be stored already; its stage, id and order are copied into the round.
        const Group group = *db_.groups.findById(GroupId(groupId));
        Round round;
        round.id = RoundId(id);
        round.tournamentId = db_.tournamentId;
        round.stageId = group.stageId;
        round.groupId = group.id;
        round.groupOrder = group.order;
        round.order = db_.rounds.getCurrentOrder(group.id);
        // The index is the caller's choice, while the order above comes from the repository, so
        // the two may differ.
        round.index = index;
        apply(change, round);
        db_.rounds.add(round);
        return *this;
    }

    // entryIds are made from the sides: each side entry with a team's members, and a drawn team's players.
    TournamentBuilder& match(const std::string& id, const std::string& roundId, std::vector<MatchSide> sides,
                             std::optional<MatchState> state = std::nullopt, const Change<Match>& change = {}) {
        // The round must be stored already, as the match takes its stage, group and round order
        // from it.
        const Round round = *db_.rounds.findById(RoundId(roundId));
        Match match;
        match.id = MatchId(id);
        match.tournamentId = db_.tournamentId;
        match.stageId = round.stageId;
        match.groupId = round.groupId;
        match.roundId = round.id;
        match.roundOrder = round.order;
        match.order = db_.matches.getCurrentOrder(round.id);
        // State and entryIds are both worked out from the sides, so they must come before the
        // sides are moved into the record. A state given by the caller wins over the initial one.
        match.state = state.value_or(initialMatchState(sides));
        match.entryIds = sideEntryIds(sides);
        match.entries = std::move(sides);
        // entryIds are not worked out again after this, so a change that alters entries must alter
        // entryIds too.
        apply(change, match);
        db_.matches.add(match);
        return *this;
    }

    TournamentBuilder& entry(const Entry& entry) {
        db_.entries.add(entry);
        return *this;
    }

    TournamentBuilder& checkIn(const std::string& entryId, const std::string& disciplineId, const std::string& stageId,
                               const std::optional<std::string>& groupId = std::nullopt) {
        // Without a groupId the entry is assigned to the stage with no group.
        db_.entries.assign(EntryId(entryId), db_.tournamentId, DisciplineId(disciplineId), StageId(stageId),
                           std::nullopt, groupId ? std::optional<GroupId>(GroupId(*groupId)) : std::nullopt);
        return *this;
    }

    TournamentBuilder& deactivate(const std::string& entryId, const std::string& disciplineId) {
        db_.entries.deactivate(EntryId(entryId), DisciplineId(disciplineId));
        return *this;
    }

    TournamentBuilder& pause(const std::string& entryId) {
        db_.entries.pause(EntryId(entryId));
        return *this;
    }

    TournamentBuilder& preRegister(const std::string& entryId, const std::string& disciplineId) {
        db_.preRegistrations.add(EntryId(entryId), db_.tournamentId, DisciplineId(disciplineId));
        return *this;
    }

    TournamentBuilder& payment(const std::string& playerId, const std::string& disciplineId, bool paid) {
        EntryFeePayment payment;
        // The id is built from player and discipline, so the same pair gives the same payment id.
        payment.id = entryFeePaymentId(EntryId(playerId), DisciplineId(disciplineId));
        payment.tournamentId = db_.tournamentId;
        payment.disciplineId = DisciplineId(disciplineId);
        payment.playerId = EntryId(playerId);
        payment.paid = paid;
        db_.entryFeePayments.saveAll({payment});
        return *this;
    }

    // A court numbered after the courts before it.
    TournamentBuilder& court(const std::string& id) {
        Court court;
        court.id = CourtId(id);
        // Numbers start at 1 and count all stored courts: with two courts present the next is
        // number 3, named "3".
        court.number = static_cast<int>(db_.courts.findAll().size()) + 1;
        court.name = std::to_string(court.number);
        db_.courts.addAll({court});
        return *this;
    }

    TournamentBuilder& courtAssignment(const std::string& courtId, bool active,
                                       const std::vector<std::string>& groupIds) {
        CourtAssignment assignment;
        assignment.id = courtAssignmentId(CourtId(courtId), db_.tournamentId);
        assignment.tournamentId = db_.tournamentId;
        assignment.courtId = CourtId(courtId);
        assignment.active = active;
        // An empty list is allowed and leaves the court assigned to the tournament without groups.
        for (const auto& groupId : groupIds) assignment.groupIds.emplace_back(groupId);
        db_.courts.saveAllAssignments({assignment});
        return *this;
    }

    // The match on the court, with the match's own owners and entries.
    TournamentBuilder& activeMatch(const std::string& courtId, const std::string& matchId, bool announced) {
        // The match must be stored already. Its owners and entryIds are copied now, so later edits
        // to the match do not show up here.
        const Match match = *db_.matches.findById(MatchId(matchId));
        ActiveMatch active;
        active.courtId = CourtId(courtId);
        active.matchId = match.id;
        active.tournamentId = db_.tournamentId;
        active.stageId = match.stageId;
        active.groupId = match.groupId;
        active.entryIds = match.entryIds;
        active.announced = announced;
        db_.activeMatches.saveAll({active});
        return *this;
    }

    // A row placed after the group's rows before it; statistics go into `members`.
    TournamentBuilder& standingsRow(const std::string& groupId, const std::string& entryId, Json members = {}) {
        const Group group = *db_.groups.findById(GroupId(groupId));
        // The order is the number of rows the group already has: 0 for the first row, 2 for the
        // third. The discipline is the group's first one, so the group needs at least one.
        Json row = {{"_id", standingsRowId(group.id, EntryId(entryId))},
                    {"tournamentId", db_.tournamentId.str()},
                    {"stageId", group.stageId.str()},
                    {"groupId", group.id.str()},
                    {"disciplineId", group.disciplineIds.front().str()},
                    {"entryId", entryId},
                    {"order", db_.standings.findByGroup(group.id).size()}};
        // Members are merged last and replace defaults of the same key, so {"order": 5} overrides
        // the counted order. The default argument is not an object and is skipped.
        if (members.is_object()) row.update(members);
        db_.standings.addAll({StandingsRow::fromJson(row)});
        return *this;
    }

private:
    template <class Record>
    static void apply(const Change<Record>& change, Record& record) {
        // An empty function is the default argument, and calling it would throw
        // std::bad_function_call.
        if (change) change(record);
    }

    std::vector<EntryId> sideEntryIds(const std::vector<MatchSide>& sides) const {
        std::vector<EntryId> ids;
        for (const auto& side : sides) {
            if (const auto* id = std::get_if<EntryId>(&side)) {
                ids.push_back(*id);
                // Members are found only if the team was stored before the match; an entry not in
                // the database adds just its own id. With team t1 of p1 and p2 against a drawn
                // team of p3 and p4, the result is t1, p1, p2, p3, p4. A side that is neither an
                // entry nor a list of players adds nothing.
                const std::optional<Entry> entry = db_.entries.findById(*id);
                if (entry && entry->kind == EntryKind::Team) {
                    for (const auto& memberId : filledIds(*entry->players)) ids.push_back(memberId);
                }
            } else if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
                for (const auto& playerId : filledIds(*players)) ids.push_back(playerId);
            }
        }
        return ids;
    }

    TournamentDatabase& db_;
};

}  // namespace qor::testing
