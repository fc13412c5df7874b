#pragma once

#include "engine/async/Scheduler.h"
#include "engine/log/Logger.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::streams {

// What every running stream needs besides its own answer. Streams hold it
// weakly: once the owner is gone, a late trigger or timer does nothing.
struct StreamContext {
    const TournamentDatabase& database;
    Scheduler& scheduler;
    std::shared_ptr<Logger> log;
};

}  // namespace qor::streams
