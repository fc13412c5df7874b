#pragma once

#include <stdexcept>

namespace qor {

// A value that has no JSON text (binary data, or a value a parser discarded).
class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qor
