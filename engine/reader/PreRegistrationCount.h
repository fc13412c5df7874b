#pragma once

#include <cstddef>

#include "engine/json/Json.h"

namespace qor {

// Pre-registrations counted against the disciplines' limits.
struct PreRegistrationCount {
    std::size_t num = 0;          // places taken inside the limits
    std::size_t waitingList = 0;  // beyond the limits
    std::size_t total = 0;        // num + waitingList

    Json toJson() const;
};

}  // namespace qor
