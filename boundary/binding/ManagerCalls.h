#pragma once

#include "boundary/binding/CallTable.h"
#include "competition/manager/TournamentManager.h"

namespace qor::binding {

// Every operation and query of the tournament manager by its name.
const CallTable<TournamentManager>& managerCalls();

}  // namespace qor::binding
