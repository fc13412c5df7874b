/*
 * Puts the unexpected value into the error message as JSON text.
 */
#include "engine/records/UnreachableCaseError.h"

#include "engine/json/JsonText.h"

namespace qor {

UnreachableCaseError::UnreachableCaseError(const Json& value)
    : std::logic_error("Unreachable case: " + toJsonText(value)) {}

}  // namespace qor
