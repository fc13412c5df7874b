#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A seed or a winners list that does not fit the bracket it is meant for;
// the draw fails and nothing is stored.
class BracketSizeError : public std::invalid_argument {
public:
    explicit BracketSizeError(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace qor
