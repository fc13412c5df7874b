#pragma once

#include <stdexcept>
#include <string>

namespace qor::store {

// Inserting a record whose unique key is already held.
class DuplicateKeyError : public std::runtime_error {
public:
    DuplicateKeyError(const std::string& collection, const std::string& field, const std::string& key)
        : std::runtime_error("Duplicate key for property " + field + ": " + key + " in collection " + collection) {}
};

}  // namespace qor::store
