#pragma once

#include "boundary/binding/CallTable.h"
#include "engine/persistence/PersistenceService.h"

namespace qor::binding {

// The persistence service's calls by name, its change handler's included.
const CallTable<PersistenceService>& persistenceCalls();

}  // namespace qor::binding
