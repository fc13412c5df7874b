#pragma once

#include "competition/manager/TournamentManager.h"
#include "engine/binding/CallTable.h"

namespace qor::binding {

// Every operation and query of the tournament manager by its name.
const CallTable<TournamentManager>& managerCalls();

}  // namespace qor::binding
