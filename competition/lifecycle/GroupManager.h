#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "competition/lifecycle/FlowContext.h"
#include "competition/lifecycle/GroupDrawInput.h"
#include "competition/lifecycle/GroupSetting.h"
#include "competition/modes/Schedule.h"
#include "engine/async/Promise.h"
#include "engine/records/Entry.h"
#include "engine/records/Match.h"

namespace qor {

// A typed result as the match dialog and the courts send it.
struct ResultInput {
    std::vector<EncounterResult> encounters;
    bool isLive = false;
    bool adminConfirmation = false;
    std::optional<std::vector<CourtId>> courts;
    std::vector<std::vector<EntryId>> confirmations;
};

// One group's life: start, rounds, results, pre-draw, late check-in, end and
// resume. Built per call; every read goes to the store, so a manager sees the
// changes of the one before it.
class GroupManager {
public:
    GroupManager(const FlowContext& context, GroupId groupId) : context_(context), groupId_(std::move(groupId)) {}

    // A planned group without rounds gets its draw order and its first round.
    Promise<void> start(bool force = false);
    // Back to planned with all rounds, matches and standings gone.
    void unprepare();
    // The group must be planned unless forced ("Group already started").
    void remove(bool force = false);
    void endGroup();
    void resumeGroup();

    // Fails with NoNewRoundPossibleError (the group's flag set) when the mode finds none.
    Promise<void> newRound();
    void removeLastRound();
    // The matches drawn ahead, none when the mode draws nothing now.
    Promise<std::vector<Match>> preDrawMatch();
    // Late check-in (LateCheckInNotPossibleError); a planned group without
    // rounds takes the entries directly.
    void addEntries(const std::vector<Entry>& entries, const DisciplineId& disciplineId);
    // Assigns the seed's entries to the group and stores every round the mode builds from it.
    void initializeFromSeed(const Seed& seed);
    // A bracket mode's first draw: the seed from the group's own standings.
    void initializeElimination();

    // The stored match; its state tells whether the result was valid.
    Promise<Match> saveMatchResult(const MatchId& matchId, const ResultInput& result);
    Promise<Match> proposeEncounterResult(const EntryId& entryId, const MatchId& matchId,
                                          const std::optional<std::vector<CourtId>>& courts, std::size_t k,
                                          const EncounterResult& encounter);
    Promise<Match> resetMatch(const MatchId& matchId);
    Match pauseMatch(const MatchId& matchId);
    Match resumeMatch(const MatchId& matchId);

    // Appends a round named by the mode for a group that will have roundCount rounds.
    Round createRound(int index, int roundCount);
    std::vector<Match> createMatches(const Round& round, const ModeRound& matches);
    // Writes a bracket drawn again: changed matches get their new sides, a
    // result whose sides changed is cleared; true when a result was cleared.
    bool updateMatches(const Schedule& rounds);

private:
    GroupSetting setting() const;
    GroupDrawInput drawInput(const GroupSetting& setting);
    void setNoNewRoundPossible(const GroupSetting& setting, std::size_t entryCount);
    void clearNoNewRoundPossible(const GroupSetting& setting);
    void storeRounds(const GroupSetting& setting, const GroupDrawInput& input, const Schedule& drawn,
                     std::optional<int> partialRound);
    void storeBracket(const Schedule& bracket, std::size_t storedRounds);
    // Draws a bracket again until no later result had to be cleared.
    Promise<void> redrawBracket();
    Match storeResult(const GroupSetting& setting, const Match& match, const ResultInput& result);
    Promise<Match> afterResult(const GroupSetting& setting, const Match& stored, bool redraw);
    Match requireMatch(const MatchId& matchId) const;

    FlowContext context_;
    GroupId groupId_;
};

}  // namespace qor
