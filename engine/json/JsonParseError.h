#pragma once

#include <stdexcept>

namespace qor {

// Malformed or too deeply nested JSON text.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qor
