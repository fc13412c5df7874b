#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A poule seed or bracket of the wrong shape; the draw fails and nothing is stored.
class PouleShapeError : public std::invalid_argument {
public:
    explicit PouleShapeError(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace qor
