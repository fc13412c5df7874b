#pragma once

#include <string>

#include "shell/desktop/DesktopConfig.h"

namespace qor::shell {

// Self-update is offered unless the program runs as a Flatpak (the variable
// FLATPAK_ID is set, whatever its value) or the build is for a distribution
// package, whose package manager does the updating.
bool updatesOffered();

// The start-up script that gives every page window.__QOR_DESKTOP__.
std::string desktopStartupScript(const DesktopConfig& config, bool updates);

}  // namespace qor::shell
