/*
 * Owns the named collections and runs savepoints across them as one unit. Look-ups scan the list
 * by name, and the list keeps the order of addition. Begin, release and rollback go to each
 * collection in turn while one counter tracks the depth, so a release or rollback needs an earlier
 * begin.
 */
#include "engine/store/DocumentStore.h"

#include <stdexcept>

namespace qor::store {

Collection& DocumentStore::addCollection(const std::string& name, std::optional<std::string> uniqueField,
                                         std::vector<std::string> indexedFields,
                                         std::vector<std::string> numberedFields) {
    // Names stay unique, since a look-up stops at the first match and would not reach a second
    // collection of that name.
    if (collection(name) != nullptr) throw std::logic_error("Collection " + name + " already exists");
    collections_.push_back(std::make_unique<Collection>(name, std::move(uniqueField), std::move(indexedFields),
                                                        std::move(numberedFields)));
    // The reference survives later additions: a growing vector moves the owning pointers, not the
    // collections.
    return *collections_.back();
}

Collection* DocumentStore::collection(const std::string& name) {
    for (auto& collection : collections_)
        if (collection->name() == name) return collection.get();
    return nullptr;
}

const Collection* DocumentStore::collection(const std::string& name) const {
    for (const auto& collection : collections_)
        if (collection->name() == name) return collection.get();
    return nullptr;
}

std::vector<const Collection*> DocumentStore::collections() const {
    std::vector<const Collection*> all;
    for (const auto& collection : collections_) all.push_back(collection.get());
    return all;
}

void DocumentStore::beginSavepoint() {
    for (auto& collection : collections_) collection->beginSavepoint();
    ++openSavepoints_;
}

void DocumentStore::releaseSavepoint() {
    // With no savepoint open nothing happens, and the unsigned counter cannot wrap below zero.
    if (openSavepoints_ == 0) return;
    for (auto& collection : collections_) collection->releaseSavepoint();
    --openSavepoints_;
}

std::vector<std::pair<std::string, Collection::Restored>> DocumentStore::rollbackSavepoint() {
    std::vector<std::pair<std::string, Collection::Restored>> restored;
    if (openSavepoints_ == 0) return restored;
    for (auto& collection : collections_) {
        auto records = collection->rollbackSavepoint();
        // A collection with nothing put back or dropped is left out.
        if (!records.restored.empty() || !records.dropped.empty())
            restored.emplace_back(collection->name(), std::move(records));
    }
    --openSavepoints_;
    return restored;
}

}  // namespace qor::store
