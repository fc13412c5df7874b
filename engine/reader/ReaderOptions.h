#pragma once

#include <cstddef>
#include <optional>

#include "engine/ids/IdKinds.h"

namespace qor {

struct RunningDisciplinesOptions {
    bool excludeFinished = false;
};

struct RunningStagesOptions {
    bool includePlanned = false;
    // Leave out stages all of whose disciplines are finished.
    bool excludeFinishedDisciplines = false;
    // Move those stages to the end instead.
    bool finishedDisciplinesLast = false;
};

// The coming matches of a group or a tournament.
struct NextMatchesOptions {
    bool includePlanned = false;
    std::size_t limit = 0;  // 0: no limit
};

struct CourtMatchesOptions {
    // Planned matches too, which wait for a court that is still busy.
    bool includeBlocked = false;
};

// The side on which the asked entries are shown.
enum class NormalizedSide { Left, Right };

struct EntryMatchesOptions {
    std::optional<NormalizedSide> normalizeEntries{};
};

struct StandingsOptions {
    bool includeDeactivated = false;
    bool includePaused = true;
};

struct StageStandingsFilter {
    std::optional<DisciplineId> disciplineId{};
    std::optional<GroupId> groupId{};
};

}  // namespace qor
