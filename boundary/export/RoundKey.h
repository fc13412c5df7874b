#pragma once

#include <string>

#include "engine/records/Round.h"

namespace qor {

// How an exported round names itself: its number ("3"), or its name with
// the parameters that tell rounds of one name apart ("FINALS-1-4").
std::string roundKey(const Round& round);

}  // namespace qor
