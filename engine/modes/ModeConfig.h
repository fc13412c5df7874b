#pragma once

#include <vector>

#include "engine/records/Discipline.h"
#include "engine/records/StageOptions.h"

namespace qor {

// What a mode is, as the life cycle, the views and the stage form ask it.
// Flags left out read as false.
struct ModeConfig {
    std::vector<EntryType> supportedEntryTypes{};
    bool drawAllowed = false;  // a set may end level
    bool removeLastRoundAllowed = false;
    bool fixedRoundLength = false;      // the whole bracket at once, updated in place after every result
    bool elimination = false;           // bracket mode with elimination places
    bool extraThirdPlaceMatch = false;  // the round before the final is the third-place match
    bool groupsSupported = false;       // a starting stage first passes through group creation
    bool seedOnGroupStart = false;      // the first round is seeded from the group's standings
    bool autoManagedRounds = false;     // no "new round" action in the views
    bool transientTeams = false;        // sides are player lists forming a team for one match
    bool supportsByeRating = false;
    bool supportsRandomizeEntries = false;
    bool requiresSeedingOrder = false;  // entries come by start index, not by standings
    bool reverseRoundOrder = false;     // rounds are listed newest first
    bool supportsLateCheckIn = false;
    bool supportsPreDraw = false;
    bool userDefinedPreDraw = false;         // pre-drawing only with the stage option preDrawMatches
    bool supportsDynamicEntryCount = false;  // paused entries sit out new rounds
    bool pouleBracket = false;
    std::vector<BucketCategory> bucketCategories{};
    bool supportsPairingStyle = false;
};

// single, team_name, byp and dyp: every entry type but drawn partners.
inline std::vector<EntryType> standardEntryTypes() {
    return {EntryType::Single, EntryType::TeamName, EntryType::Byp, EntryType::Dyp};
}

}  // namespace qor
