// Storing drawn rounds and brackets drawn again.
#include <algorithm>

#include "competition/lifecycle/GroupManager.h"
#include "competition/lifecycle/MatchDraft.h"

namespace qor {
namespace {

// Encounters count as well as a winner, so a match still running with one encounter entered has a
// result that changed sides must clear.
bool hasResult(const Match& match) {
    return match.state == MatchState::Played || match.winner.has_value() || !match.encounters.empty();
}

// A played match without a winner stays undecided here, while a bye or a skipped match counts even
// without one.
bool isDecided(const Match& match) {
    return match.winner.has_value() || match.state == MatchState::Bye || match.state == MatchState::Skipped;
}

int completeSides(const ModeMatch& sides) {
    return static_cast<int>(std::count_if(sides.begin(), sides.end(), isCompleteSide));
}

}  // namespace

// The name depends on the total as well as the index, so callers pass the final number of rounds,
// not the number stored so far. A mode without a title leaves the round unnamed.
Round GroupManager::createRound(int index, int roundCount) {
    const GroupSetting group = setting();
    Json fields = {{"index", index}};
    if (const std::optional<RoundTitle> title = group.mode->generateRoundName(index, roundCount)) {
        fields["name"] = toString(title->name);
        if (title->nameParams) fields["nameParams"] = *title->nameParams;
    }
    return context_.writer.addRound(group.group.tournamentId, group.group.stageId, groupId_, group.group.order,
                                    fields);
}

std::vector<Match> GroupManager::createMatches(const Round& round, const ModeRound& matches) {
    std::vector<Json> fields;
    for (const ModeMatch& sides : matches) fields.push_back(newMatchFields(context_.reader, context_.draw.random, sides));
    return context_.writer.addMatches(round.tournamentId, round.stageId, round.groupId, round.id, round.order, fields);
}

// Drawn rounds follow the stored ones, except that a partialRound naming a stored round takes the
// first drawn round's matches. With 3 stored, 2 drawn and partialRound 2, drawn[0] goes into round
// 2 and drawn[1] becomes round 3 of 4.
void GroupManager::storeRounds(const GroupSetting&, const GroupDrawInput& input, const Schedule& drawn,
                               std::optional<int> partialRound) {
    std::size_t next = 0;
    int roundCount = static_cast<int>(input.stored.size() + drawn.size());
    if (partialRound && static_cast<std::size_t>(*partialRound) < input.stored.size()) {
        createMatches(input.stored[static_cast<std::size_t>(*partialRound)].round, drawn.front());
        next = 1;
        --roundCount;
    }
    int index = static_cast<int>(input.stored.size());
    for (; next < drawn.size(); ++next, ++index) createMatches(createRound(index, roundCount), drawn[next]);
}

void GroupManager::storeBracket(const Schedule& bracket, std::size_t storedRounds) {
    const int roundCount = static_cast<int>(std::max(bracket.size(), storedRounds));
    for (std::size_t index = storedRounds; index < bracket.size(); ++index)
        createMatches(createRound(static_cast<int>(index), roundCount), bracket[index]);
}

// Compares draw and store by position and writes just the differences. True means a result was
// cleared, so the winners this draw was based on may no longer hold and the caller has to draw
// again.
bool GroupManager::updateMatches(const Schedule& rounds) {
    const GroupSetting group = setting();
    const ModeConfig& config = group.mode->getConfig();
    const standings::GroupRounds stored = readStoredRounds(context_.reader, groupId_);
    const std::size_t roundCount = std::max(stored.size(), rounds.size());
    const bool thirdPlaceRound = config.extraThirdPlaceMatch && roundCount >= 2;
    // With 4 rounds the third-place match is at index 2, between the semi-finals at 1 and the
    // final at 3. Below two rounds the unsigned subtraction wraps, so thirdPlaceRound must be
    // tested before this index is used.
    const std::size_t thirdPlaceIndex = roundCount - 2;
    const bool thirdPlacePlayed = group.options.eliminationThirdPlace.value_or(false);
    bool clearedResult = false;
    std::vector<Json> partials;
    for (std::size_t r = 0; r < stored.size() && r < rounds.size(); ++r) {
        const std::vector<Match>& matches = stored[r].matches;
        const bool isThirdPlace = thirdPlaceRound && r == thirdPlaceIndex;
        // The semi-finals decided without giving the third-place match its second side.
        const bool semisDecided = isThirdPlace && r > 0 &&
                                  std::all_of(stored[r - 1].matches.begin(), stored[r - 1].matches.end(), isDecided);
        for (std::size_t m = 0; m < matches.size() && m < rounds[r].size(); ++m) {
            const Match& match = matches[m];
            const ModeMatch& sides = rounds[r][m];
            const bool sidesChanged = sides != match.entries;
            // If the options want no third-place match, it is skipped at once. Otherwise it is
            // skipped when the semi-finals are decided and fewer than two sides are complete, for
            // example after a semi-final bye.
            const bool skip = isThirdPlace && (!thirdPlacePlayed || (semisDecided && completeSides(sides) < 2));
            if (sidesChanged && hasResult(match)) {
                // The reset comes first and the redrawn fields overwrite its state, so a skip
                // survives. The old state is left out of getMatchState, which would otherwise keep
                // a played match played.
                Json fields = resetMatchFields(sides);
                fields.update(redrawnMatchFields(context_.reader, sides, skip ? MatchState::Skipped
                                                                               : getMatchState(sides)));
                fields["_id"] = match.id.str();
                partials.push_back(std::move(fields));
                for (const ActiveMatch& active : context_.reader.activeMatchByMatchId(match.id))
                    context_.writer.removeActiveMatch(active.tournamentId, active.courtId);
                clearedResult = true;
                continue;
            }
            // Here the current state goes in, so a running match with the same two sides stays
            // running and causes no write.
            const MatchState state = skip ? MatchState::Skipped : getMatchState(sides, match.state);
            if (!sidesChanged && state == match.state) continue;
            Json fields = redrawnMatchFields(context_.reader, sides, state);
            fields["_id"] = match.id.str();
            partials.push_back(std::move(fields));
        }
        if (rounds[r].size() > matches.size()) {
            createMatches(stored[r].round, ModeRound(rounds[r].begin() + static_cast<std::ptrdiff_t>(matches.size()),
                                                     rounds[r].end()));
        }
    }
    if (!partials.empty()) context_.writer.updateMatches(partials);
    storeBracket(rounds, stored.size());
    return clearedResult;
}

// Repeats until a pass clears no result, since a cleared winner may already have placed an entry
// in a later round.
Promise<void> GroupManager::redrawBracket() {
    const GroupSetting group = setting();
    const GroupDrawInput input = drawInput(group);
    return group.mode
        ->newRound(context_.draw, input.entryIds, input.rounds, input.winners, group.options, group.entryType,
                   input.bucketMeta)
        .then([self = *this](const Schedule& bracket) mutable -> Promise<void> {
            // self is a copy, so this step does not need the manager that began the draw to be
            // still alive.
            if (self.updateMatches(bracket)) return self.redrawBracket();
            return Promise<void>::resolved(self.context_.draw.scheduler);
        });
}

}  // namespace qor
