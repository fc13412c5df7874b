#pragma once

#include "engine/async/Scheduler.h"
#include "engine/ids/RandomSource.h"

namespace qor {

// What drawing needs from outside: the scheduler its promises run on and the
// random bytes that decide draws (the same bytes give the same draw everywhere).
struct DrawContext {
    Scheduler& scheduler;
    RandomSource& random;
};

}  // namespace qor
