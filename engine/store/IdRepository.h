#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/json/Json.h"
#include "engine/store/Collection.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/NotFoundError.h"
#include "engine/store/Query.h"
#include "engine/store/RecordAccess.h"
#include "engine/store/Repository.h"

namespace qor::store {

// A repository of one collection whose records are keyed by `_id` and whose
// changes are announced by id. Record has `id`, fromJson and toJson.
template <class Record, class Id>
class IdRepository : public Repository {
public:
    Subject<Id> changes;

    void add(const Record& record) {
        records_.insert(record.toJson());
        announce(changes, record.id);
    }

    // All or nothing: a known id inserts none.
    void addAll(const std::vector<Record>& records) {
        std::vector<Json> values;
        values.reserve(records.size());
        for (const auto& record : records) values.push_back(record.toJson());
        records_.insertAll(std::move(values));
        for (const auto& record : records) announce(changes, record.id);
    }

    std::optional<Record> findById(const Id& id) const {
        const Json* value = records_.findByKey(id.str());
        if (value == nullptr) return std::nullopt;
        return Record::fromJson(*value);
    }

    // Merges partial over the record; an id that is not stored fails.
    Record update(const Id& id, const Json& partial) {
        const Document* document = findDocumentByKey(records_, id.str());
        if (document == nullptr) throw NotFoundError(notFoundText(id));
        Record updated = mergeRecord<Record>(records_, document->recordNumber, partial);
        announce(changes, updated.id);
        return updated;
    }

    void announceAll() override {
        for (const Document* document : records_.documents()) announce(changes, idOf(document->value));
    }

    void clear() override { records_.clear(); }

    void announceStored(const std::string& collection, const Json& value) override {
        if (collection == records_.name()) announce(changes, idOf(value));
    }

protected:
    IdRepository(DocumentStore& store, const std::string& collectionName, std::vector<std::string> indexedFields,
                 bool streamsEnabled)
        : Repository(streamsEnabled), records_(store.addCollection(collectionName, "_id", std::move(indexedFields))) {}

    virtual std::string notFoundText(const Id& id) const = 0;

    static Id idOf(const Json& value) { return Id(value.at("_id").get<std::string>()); }

    Query query() const { return records_.query(); }

    static std::vector<Record> recordsOf(const Query& query) { return decodeAll<Record>(query); }

    static std::optional<Record> firstOf(const Query& query) { return decodeFirst<Record>(query); }

    static std::vector<Id> idsOf(const Query& query) {
        std::vector<Id> ids;
        for (const Document* document : query.documents()) ids.push_back(idOf(document->value));
        return ids;
    }

    // Removes what the query finds, announcing each removed id.
    void removeFound(const Query& query) {
        for (const auto& value : removeDocuments(records_, query.documents())) announce(changes, idOf(value));
    }

    // Removes the record of the id, if stored, and announces it.
    bool removeId(const Id& id) {
        if (!records_.removeByKey(id.str())) return false;
        announce(changes, id);
        return true;
    }

    Collection& records_;
};

}  // namespace qor::store
