#pragma once

#include "boundary/binding/CallTable.h"
#include "boundary/binding/PageServices.h"

namespace qor::binding {

// The engine's plain functions the web side calls: ids, hashes, names,
// error texts, chain validation and the log level.
const CallTable<PageServices>& helperCalls();

}  // namespace qor::binding
