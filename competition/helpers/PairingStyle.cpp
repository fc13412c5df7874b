/*
 * Turns a style text into its enum value through the EnumTexts table, throwing rather than falling
 * back to a default.
 */
#include "competition/helpers/PairingStyle.h"

#include <optional>

#include "engine/records/UnreachableCaseError.h"

namespace qor {

PairingStyle parsePairingStyle(const std::string& text) {
    const std::optional<PairingStyle> style = parseEnum<PairingStyle>(text);
    if (!style) throw UnreachableCaseError(Json(text));
    return *style;
}

}  // namespace qor
