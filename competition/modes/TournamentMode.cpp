/*
 * Supplies the answers a tournament mode gives when it does not override a question. Optional
 * features answer with an empty value, so callers can ask any mode without knowing its kind. The
 * two ways to build a schedule fail instead: initializeFromSeed throws at once, while newRound
 * hands back a rejected promise. Check-in validity and the standings filter hold real logic,
 * driven by the entry type and the mode's config.
 */
#include "competition/modes/TournamentMode.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>

#include "competition/helpers/PausedRow.h"

namespace qor {
namespace {

constexpr std::size_t kMinimumEntries = 3;
constexpr std::size_t kMinimumDrawnPartnerPlayers = 4;

}  // namespace

std::optional<RoundTitle> TournamentMode::generateRoundName(int, int) const {
    return std::nullopt;
}

bool TournamentMode::lateCheckInEnabled(const std::vector<EntryId>&, const Schedule&, const StageOptions&) const {
    return false;
}

Json TournamentMode::createLateCheckInMeta(const std::vector<StandingsRow>&, const StageOptions&) const {
    return Json::object();
}

Schedule TournamentMode::lateCheckIn(const DrawContext&, const std::vector<EntryId>&, const Schedule&,
                                     const std::vector<EntryId>&, const StageOptions&, const Winners&) const {
    // This is an empty schedule, not the given rounds: storing it without first asking
    // lateCheckInEnabled would lose the rounds.
    return {};
}

Promise<std::optional<PreDrawProposal>> TournamentMode::preDrawMatches(const DrawContext& context,
                                                                       const std::vector<EntryId>&, const Schedule&,
                                                                       const Winners&, EntryType,
                                                                       const StageOptions&) const {
    // Resolved with an empty optional, so a caller waits on the promise in the same way whether or
    // not a mode proposes matches.
    return Promise<std::optional<PreDrawProposal>>::resolved(context.scheduler, std::optional<PreDrawProposal>{});
}

std::optional<int> TournamentMode::partialRoundIndex(const std::vector<EntryId>&, const Schedule&) const {
    return std::nullopt;
}

bool TournamentMode::isCheckInValid(EntryType entryType, const std::vector<EntryId>& entryIds) const {
    // Three entries are enough for other entry types, but MonsterDyp needs four.
    const std::size_t minimum = entryType == EntryType::MonsterDyp ? kMinimumDrawnPartnerPlayers : kMinimumEntries;
    return entryIds.size() >= minimum;
}

std::vector<StandingsRow> TournamentMode::filterStandings(const std::vector<StandingsRow>& rows) const {
    // Without dynamic entry counts paused rows stay in, so every entry remains part of the draw.
    if (!config_.supportsDynamicEntryCount) return rows;
    std::vector<StandingsRow> playing;
    // Copying keeps the standings order, on which modes that draw by rank depend.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(playing),
                 [](const StandingsRow& row) { return !isPausedRow(row); });
    return playing;
}

Schedule TournamentMode::initializeFromSeed(const Seed&, const StageOptions&) const {
    throw std::logic_error("Initialize from seed not supported for " + std::string(words_));
}

Promise<Schedule> TournamentMode::newRound(const DrawContext& context, const std::vector<EntryId>&, const Schedule&,
                                           const Winners&, const StageOptions&, EntryType, const BucketMeta&) const {
    // The error travels through the promise, so it reaches the caller's rejection handling rather
    // than unwinding through the call.
    return Promise<Schedule>::rejected(
        context.scheduler,
        std::make_exception_ptr(std::logic_error("Drawing rounds is not available for " + std::string(words_))));
}

}  // namespace qor
