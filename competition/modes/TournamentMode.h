#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "competition/modes/DrawContext.h"
#include "competition/modes/Schedule.h"
#include "engine/async/Promise.h"
#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/modes/ModeConfig.h"
#include "engine/records/Discipline.h"
#include "engine/records/StageOptions.h"
#include "engine/records/StandingsRow.h"

namespace qor {

// What the group life cycle asks a tournament mode. The base answers for a
// mode that does not override: no round names, no late check-in, no pre-draw.
// Entry ids come in the order the mode needs (standings, or start index).
class TournamentMode {
public:
    virtual ~TournamentMode() = default;
    TournamentMode(const TournamentMode&) = delete;
    TournamentMode& operator=(const TournamentMode&) = delete;

    // The mode id, as stored in a stage's or group's tournamentMode.
    std::string_view id() const { return id_; }
    const ModeConfig& getConfig() const { return config_; }

    virtual std::optional<RoundTitle> generateRoundName(int roundIndex, int roundCount) const;

    virtual bool lateCheckInEnabled(const std::vector<EntryId>& entryIds, const Schedule& rounds,
                                    const StageOptions& options) const;

    // Stored on the assignments of entries that join a running group.
    virtual Json createLateCheckInMeta(const std::vector<StandingsRow>& standings, const StageOptions& options) const;

    // The rounds with the new entries placed.
    virtual Schedule lateCheckIn(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                 const Schedule& rounds, const std::vector<EntryId>& newEntryIds,
                                 const StageOptions& options, const Winners& winners) const;

    virtual Promise<std::optional<PreDrawProposal>> preDrawMatches(const DrawContext& context,
                                                                   const std::vector<EntryId>& entryIds,
                                                                   const Schedule& rounds, const Winners& winners,
                                                                   EntryType entryType,
                                                                   const StageOptions& options) const;

    // A round drawn only in part, to which newRound adds its first round's matches.
    virtual std::optional<int> partialRoundIndex(const std::vector<EntryId>& entryIds, const Schedule& rounds) const;

    // Whether a stage may start with these entries.
    virtual bool isCheckInValid(EntryType entryType, const std::vector<EntryId>& entryIds) const;

    // The rows whose entries take part in new rounds.
    virtual std::vector<StandingsRow> filterStandings(const std::vector<StandingsRow>& rows) const;

    // The complete first schedule of a bracket built from a seed.
    virtual Schedule initializeFromSeed(const Seed& seed, const StageOptions& options) const;

    // The rounds to append, or for a bracket mode the whole bracket with the
    // winners carried forward; empty when no new round is possible.
    virtual Promise<Schedule> newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                       const Schedule& rounds, const Winners& winners, const StageOptions& options,
                                       EntryType entryType, const BucketMeta& bucketMeta) const;

protected:
    // `words` name the mode in messages, such as "round robin".
    TournamentMode(std::string_view id, std::string_view words, const ModeConfig& config)
        : id_(id), words_(words), config_(config) {}

private:
    std::string_view id_;
    std::string_view words_;
    const ModeConfig& config_;
};

}  // namespace qor
