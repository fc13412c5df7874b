#pragma once

#include "context/ApplicationContext.h"

namespace qor::shell {

// Builds the application context on a worker thread with an 8 MiB stack and
// waits for it. Throws StartupFailure when the thread cannot start; a failure
// inside the thread ends the process with status 101.
context::ApplicationContext buildContextOnWorker();

}  // namespace qor::shell
