#pragma once

#include "engine/async/Scheduler.h"
#include "engine/ids/RandomSource.h"
#include "engine/lock/ResourceLock.h"

namespace qor::binding {

// What every engine object of one page shares: the script thread's timers,
// the random source and the one lock table, so operations on a tournament
// wait for each other whichever object started them.
struct PageServices {
    Scheduler& scheduler;
    RandomSource& random;
    ResourceLock& lock;
};

}  // namespace qor::binding
