#pragma once

#include <string>

#include "engine/streams/StreamRequestError.h"

namespace qor::streams {

// "<label> is <id>" for an empty id, as the views report it.
template <class Id>
void requireId(const Id& id, const char* label) {
    if (id.empty()) throw StreamRequestError(std::string(label) + " is " + id.str());
}

}  // namespace qor::streams
