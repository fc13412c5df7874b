#pragma once

#include "engine/json/Json.h"
#include "engine/records/StageOptions.h"

namespace qor {

// Complete stage options from a partial record, such as a sport's default
// stage options. Without `matchConfigurations` the record's flat fields name,
// draw, numPoints, numSets, twoAhead and quickEntry make the one encounter.
StageOptions defaultStageOptions(const Json& partial);

}  // namespace qor
