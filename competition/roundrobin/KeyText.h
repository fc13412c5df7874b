#pragma once

#include <string>

#include "engine/ids/IdKinds.h"

namespace qor {

// The text of a counter's key, for messages about it.
inline const std::string& keyText(const std::string& key) {
    return key;
}

template <class Tag>
const std::string& keyText(const TextId<Tag>& key) {
    return key.str();
}

}  // namespace qor
