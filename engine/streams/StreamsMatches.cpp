/*
 * Delivers matches, match ids and round numbers, read again when the match store announces a
 * change. The next and previous match lists also listen to active matches, and one stream passes
 * the changed ids on without any read. Lists are mostly unfiltered at the source, so the ids given
 * by the caller narrow the answer in the read.
 */
#include "engine/streams/DeclaredStream.h"
#include "engine/streams/RequireId.h"
#include "engine/streams/StreamFilters.h"
#include "engine/streams/SubjectStream.h"
#include "engine/streams/TournamentStreams.h"

namespace qor {

using streams::declare;
using streams::declareOptional;
using streams::on;
using streams::requireId;
using streams::sameId;

// Skipped matches are dropped here, after the read. If a round holds M1, M2 and a skipped M3, the
// result is [M1, M2], or all three with includeSkipped. The order of the read is kept.
Stream<std::vector<MatchId>> TournamentStreams::matchIdsByRound(const RoundId& roundId, bool includeSkipped) const {
    requireId(roundId, "Round id");
    return declare(context_, {{on(db_.matches.changes)}}, [this, roundId, includeSkipped] {
        std::vector<MatchId> ids;
        for (const auto& match : reader_.matchesByRound(roundId))
            if (includeSkipped || match.state != MatchState::Skipped) ids.push_back(match.id);
        return ids;
    });
}

Stream<std::vector<Match>> TournamentStreams::matchesByRound(const RoundId& roundId) const {
    return answerFor({on(db_.matches.changes)}, roundId, "Round id", &TournamentReader::matchesByRound);
}

// Returns plain matches although the read may find none, so foundFor has to deal with a missing
// match; callers do not receive an empty value.
Stream<Match> TournamentStreams::matchById(const MatchId& id) const {
    return foundFor<Match>({on(db_.matches.changes, sameId(id))}, id, "Match id", &TournamentReader::matchOrNullById);
}

// The ids are not checked, and an empty list is handed to the read as it is, whereas courtsByIds
// refuses one.
Stream<std::vector<Match>> TournamentStreams::matchesByIds(const std::vector<MatchId>& ids) const {
    return declare(context_, {{on(db_.matches.changes)}}, [this, ids] { return reader_.matchesByIds(ids); });
}

Stream<std::vector<Match>> TournamentStreams::matchesByEntryAndStage(const std::vector<EntryId>& entryIds,
                                                                     const StageId& stageId,
                                                                     const EntryMatchesOptions& options) const {
    requireId(stageId, "Stage id");
    return declare(context_, {{on(db_.matches.changes)}}, [this, entryIds, stageId, options] {
        return reader_.matchesByEntryAndStage(entryIds, stageId, options);
    });
}

// Follows match changes rather than round changes, unlike lastRoundNumByGroup.
Stream<int> TournamentStreams::currentRoundNumByGroup(const GroupId& groupId) const {
    return answerFor({on(db_.matches.changes)}, groupId, "groupId", &TournamentReader::currentRoundNumberByGroup);
}

// Carries just the id of the changed match. Subscribers that need the match itself must look it
// up.
Stream<MatchId> TournamentStreams::anyMatchTrigger() const {
    return streams::fromSubject(context_, db_.matches.changes);
}

// Two sources are needed because a match can start or stop being active without its own record
// being the one announced.
Stream<std::vector<Match>> TournamentStreams::nextMatchesByTournament(const TournamentId& tournamentId,
                                                                      const NextMatchesOptions& options) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.matches.changes), on(db_.activeMatches.changes)}},
                   [this, tournamentId, options] { return reader_.allNextMatches(tournamentId, options); });
}

Stream<std::vector<Match>> TournamentStreams::previousMatchesByTournament(const TournamentId& tournamentId) const {
    return answerFor({on(db_.matches.changes), on(db_.activeMatches.changes)}, tournamentId, "Tournament id",
                     &TournamentReader::allPreviousMatches);
}

}  // namespace qor
