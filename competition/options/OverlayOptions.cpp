#include "competition/options/OverlayOptions.h"

namespace qor {

// Merged on the JSON form so that members this code does not know are carried
// over as well: the base's members keep their positions, new ones follow.
StageOptions overlayOptions(const StageOptions& stageOptions, const StageOptions& groupOptions) {
    Json merged = stageOptions.toJson();
    const Json overrides = groupOptions.toJson();
    for (const auto& member : overrides.items()) {
        if (!member.value().is_null()) merged[member.key()] = member.value();
    }
    return StageOptions::fromJson(merged);
}

}  // namespace qor
