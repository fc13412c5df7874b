#pragma once

#include <string_view>
#include <vector>

#include "competition/standings/StandingsColumnInfo.h"
#include "engine/records/StageOptions.h"
#include "engine/records/StandingsConfig.h"

namespace qor {

// The available columns but `name`, each visible and not sorted: what a
// sport's column editor offers.
std::vector<StandingsColumnInfo> getAvailableColumns(std::string_view mode, const StageOptions& options);

// The stored columns that are available, in stored order, with their stored
// sort and visible choice; the first is the main column.
std::vector<StandingsColumnInfo> getSelectedColumns(std::string_view mode, const StageOptions& options,
                                                    const std::vector<StandingsColumn>& storedColumns);

// Every available column in catalogue order, with its stored choice, or
// neither visible nor sorted when it is not stored.
std::vector<StandingsColumnInfo> listAllColumns(std::string_view mode, const StageOptions& options,
                                                const std::vector<StandingsColumn>& storedColumns);

}  // namespace qor
