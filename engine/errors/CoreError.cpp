/*
 * Hands the translation key to runtime_error too, so what() yields the bare key and toString()
 * adds the details.
 */
#include "engine/errors/CoreError.h"

#include <utility>

#include "engine/json/JsonText.h"

namespace qor {

CoreError::CoreError(const std::string& key, Json details)
    : std::runtime_error(key), key_(key), details_(std::move(details)) {}

std::string CoreError::toString() const {
    return key_ + " (" + toJsonText(details_) + ")";
}

}  // namespace qor
