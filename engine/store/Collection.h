#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/Json.h"

namespace qor::store {

class Query;

// One stored record with the number the store gave it; record numbers grow
// with every insert, so ordering by them is insertion order.
struct Document {
    std::uint64_t recordNumber = 0;
    Json value;
};

// A named collection of JSON records with an optional unique key and
// secondary indexes. A list-valued indexed field is indexed by each element,
// so "disciplineIds holds X" is an index look-up too. A numbered field keeps its
// numbers sorted, so its highest one is at hand.
class Collection {
public:
    Collection(std::string name, std::optional<std::string> uniqueField, std::vector<std::string> indexedFields,
               std::vector<std::string> numberedFields = {});

    const std::string& name() const { return name_; }
    const std::optional<std::string>& uniqueField() const { return uniqueField_; }
    const std::vector<std::string>& indexedFields() const { return indexedFields_; }
    std::size_t size() const { return documents_.size(); }

    // Throws DuplicateKeyError when the unique key is already held.
    const Json& insert(Json value);
    // All or nothing: a duplicate key (also within the batch) inserts none.
    void insertAll(std::vector<Json> values);

    const Json* findByKey(std::string_view key) const;
    const Document* findDocumentByKey(std::string_view key) const;
    const Document* findByRecordNumber(std::uint64_t recordNumber) const;

    // Changes one record in place and re-indexes it; returns the new value.
    // A change of the unique key to one that is held throws and keeps the old record.
    const Json& update(std::uint64_t recordNumber, const std::function<void(Json&)>& change);
    // Merges the members of partial over the record (explicit nulls included).
    const Json& merge(std::uint64_t recordNumber, const Json& partial);

    bool remove(std::uint64_t recordNumber);
    bool removeByKey(std::string_view key);
    void clear();

    // Savepoints: while one is open, the first change of each record keeps its
    // value from before (or that it did not exist), so the collection can be put
    // back exactly, record numbers included. Savepoints nest.
    void beginSavepoint();
    // Keeps the changes; an enclosing savepoint can still undo them.
    void releaseSavepoint();
    // Puts back every record changed since the innermost savepoint and closes
    // it; returns the records as restored and those dropped (their last value).
    struct Restored {
        std::vector<Json> restored;
        std::vector<Json> dropped;
    };
    Restored rollbackSavepoint();
    std::size_t openSavepoints() const { return journal_.size(); }

    Query query() const;
    // Every record in insertion order.
    std::vector<const Document*> documents() const;

    // Record numbers of the records whose field equals (or, for a list, holds)
    // value; only for indexed fields. Ascending, so in insertion order.
    const std::set<std::uint64_t>* indexLookup(const std::string& field, const Json& value) const;
    bool isIndexed(const std::string& field) const;
    // The highest number a numbered field holds (values that are no number do not count).
    std::optional<double> highestNumber(const std::string& field) const;

private:
    static std::optional<std::string> keyText(const Json& value);
    std::optional<std::string> uniqueKeyOf(const Json& value) const;
    void addToIndexes(const Document& document);
    void removeFromIndexes(const Document& document);
    void remember(std::uint64_t recordNumber);
    void put(Document document);

    std::string name_;
    std::optional<std::string> uniqueField_;
    std::vector<std::string> indexedFields_;
    std::uint64_t lastRecordNumber_ = 0;
    std::map<std::uint64_t, Document> documents_;
    std::unordered_map<std::string, std::uint64_t> unique_;
    std::unordered_map<std::string, std::unordered_map<std::string, std::set<std::uint64_t>>> indexes_;
    std::unordered_map<std::string, std::multiset<double>> numbers_;
    // One frame per open savepoint: record number -> value before (none: did not exist).
    std::vector<std::map<std::uint64_t, std::optional<Document>>> journal_;
};

}  // namespace qor::store
