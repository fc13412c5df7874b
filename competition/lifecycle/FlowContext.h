#pragma once

#include <vector>

#include "competition/modes/DrawContext.h"
#include "engine/async/Clock.h"
#include "engine/reader/TournamentReader.h"
#include "engine/writer/TournamentWriter.h"

namespace qor {

// What the group, stage and discipline managers work with: the open
// tournament's reader and writer, the draw's scheduler and random bytes, and
// the clock that stamps results.
struct FlowContext {
    const TournamentReader& reader;
    TournamentWriter& writer;
    DrawContext draw;
    const Clock& clock;
    // Groups whose draw found no round: their flag outlives a failed operation.
    std::vector<GroupId>* exhaustedGroups = nullptr;
};

}  // namespace qor
