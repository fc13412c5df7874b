#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/json/Json.h"
#include "engine/store/Collection.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Query.h"
#include "engine/store/RecordAccess.h"
#include "engine/store/Repository.h"

namespace qor::store {

// A repository of one collection whose changes are announced with the record
// itself (its last value when removed). Record has fromJson and toJson.
template <class Record>
class RecordRepository : public Repository {
public:
    Subject<Record> changes;

    // Each record is merged over the stored record it stands for, or inserted.
    void saveAll(const std::vector<Record>& records) {
        for (const auto& record : records) announce(changes, insertOrMerge(records_, record, sameRecord(record)));
    }

    void announceAll() override {
        for (const Document* document : records_.documents()) announce(changes, Record::fromJson(document->value));
    }

    void clear() override { records_.clear(); }

    void announceStored(const std::string& collection, const Json& value) override {
        if (collection == records_.name()) announce(changes, Record::fromJson(value));
    }

protected:
    RecordRepository(DocumentStore& store, const std::string& collectionName, std::optional<std::string> uniqueField,
                     std::vector<std::string> indexedFields, bool streamsEnabled)
        : Repository(streamsEnabled),
          records_(store.addCollection(collectionName, std::move(uniqueField), std::move(indexedFields))) {}

    // The stored record that record stands for (at most one is taken).
    virtual Query sameRecord(const Record& record) const = 0;

    // All or nothing when the collection has a unique key.
    void addAll(const std::vector<Record>& records) {
        std::vector<Json> values;
        values.reserve(records.size());
        for (const auto& record : records) values.push_back(record.toJson());
        records_.insertAll(std::move(values));
        for (const auto& record : records) announce(changes, record);
    }

    Query query() const { return records_.query(); }

    static std::vector<Record> recordsOf(const Query& query) { return decodeAll<Record>(query); }

    static std::optional<Record> firstOf(const Query& query) { return decodeFirst<Record>(query); }

    // Removes what the query finds, announcing each removed record.
    void removeFound(const Query& query) {
        for (const auto& value : removeDocuments(records_, query.documents()))
            announce(changes, Record::fromJson(value));
    }

    // Changes every record the query finds and announces its new value.
    void changeFound(const Query& query, const std::function<void(Json&)>& change) {
        for (const auto number : recordNumbers(query.documents()))
            announce(changes, Record::fromJson(records_.update(number, change)));
    }

    Collection& records_;
};

}  // namespace qor::store
