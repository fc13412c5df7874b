#pragma once

#include <stdexcept>

#include "engine/json/Json.h"

namespace qor {

// A value outside the cases a decision knows: "Unreachable case: <value as JSON>".
class UnreachableCaseError : public std::logic_error {
public:
    explicit UnreachableCaseError(const Json& value);
};

}  // namespace qor
