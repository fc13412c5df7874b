#pragma once

#include "engine/records/StageOptions.h"

namespace qor {

// The options a group plays with: the stage's, with every field the group
// sets taken from the group. A field set to null counts as not set.
StageOptions overlayOptions(const StageOptions& stageOptions, const StageOptions& groupOptions);

}  // namespace qor
