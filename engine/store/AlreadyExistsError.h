#pragma once

#include <stdexcept>

namespace qor::store {

// Adding a record under an id the store already holds. The message is the
// repository's own text, such as "Entry (<id>) already exists".
class AlreadyExistsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qor::store
