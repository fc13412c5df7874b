#pragma once

namespace qor::shell {

// The program: builds the context, registers the plugins in order and runs
// the event loop until the application quits. Fatal start-up failures end the
// process with status 101.
void run();

}  // namespace qor::shell
