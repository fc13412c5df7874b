#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A stream was asked for without the id it needs ("Group id is ").
class StreamRequestError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace qor
