/*
 * Looks up a mode by its listed text and throws on an unknown one instead of falling back to
 * Normal.
 */
#include "competition/seeding/EntrySeedingMode.h"

#include <optional>

#include "engine/json/Json.h"
#include "engine/records/UnreachableCaseError.h"

namespace qor {

EntrySeedingMode parseEntrySeedingMode(const std::string& text) {
    const std::optional<EntrySeedingMode> mode = parseEnum<EntrySeedingMode>(text);
    if (!mode) throw UnreachableCaseError(Json(text));
    return *mode;
}

}  // namespace qor
