#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/Collection.h"

namespace qor::store {

// The in-memory document store of one tournament: named collections, kept in
// the order they were added (the store browser of the developer tools lists
// them so).
class DocumentStore {
public:
    explicit DocumentStore(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    Collection& addCollection(const std::string& name, std::optional<std::string> uniqueField,
                              std::vector<std::string> indexedFields = {},
                              std::vector<std::string> numberedFields = {});
    Collection* collection(const std::string& name);
    const Collection* collection(const std::string& name) const;
    std::vector<const Collection*> collections() const;

    // Savepoints over every collection (see Collection); they nest.
    void beginSavepoint();
    void releaseSavepoint();
    // The records each collection put back or dropped, by collection name, in
    // the order the collections were added.
    std::vector<std::pair<std::string, Collection::Restored>> rollbackSavepoint();
    std::size_t openSavepoints() const { return openSavepoints_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<Collection>> collections_;
    std::size_t openSavepoints_ = 0;
};

}  // namespace qor::store
