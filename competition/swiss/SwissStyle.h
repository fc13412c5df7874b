#pragma once

#include "engine/records/StageOptions.h"

namespace qor::swiss {

// monrad pairs neighbours in the standings; dutch pairs the top half of a
// score group with its bottom half.
enum class SwissStyle { Monrad, Dutch };

// The stage's pairingStyle; monrad unless it is "dutch".
SwissStyle resolveStyle(const StageOptions& options);

}  // namespace qor::swiss
