#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/store/Collection.h"
#include "engine/store/Query.h"

namespace qor::store {

// The stored document whose unique key is key, or null.
const Document* findDocumentByKey(const Collection& collection, std::string_view key);

// Writes every member of partial over record, explicit nulls included, so that
// a partial update can clear a field. Fails with RecordFormatError when partial
// is not a record.
void mergeMembers(Json& record, const Json& partial);

// Ids as JSON values, for whereIn.
template <class Id>
std::vector<Json> idValues(const std::vector<Id>& ids) {
    std::vector<Json> values;
    values.reserve(ids.size());
    for (const auto& id : ids) values.emplace_back(id.str());
    return values;
}

// The record numbers of documents, taken before a loop changes the collection.
std::vector<std::uint64_t> recordNumbers(const std::vector<const Document*>& documents);

// Removes the documents and gives their last values, in the same order.
std::vector<Json> removeDocuments(Collection& collection, const std::vector<const Document*>& documents);

// Merges partial over one stored record. The result must still read as a
// Record; if it does not, the reader's error is thrown and the stored record
// stays as it was.
template <class Record>
Record mergeRecord(Collection& collection, std::uint64_t recordNumber, const Json& partial) {
    std::optional<Record> merged;
    collection.update(recordNumber, [&partial, &merged](Json& value) {
        mergeMembers(value, partial);
        merged = Record::fromJson(value);
    });
    return std::move(*merged);
}

// Merges record over the first stored record that sameRecord finds, or
// inserts it when there is none; gives the record as now stored.
template <class Record>
Record insertOrMerge(Collection& collection, const Record& record, const Query& sameRecord) {
    const auto found = Query(sameRecord).limit(1).documents();
    if (found.empty()) return Record::fromJson(collection.insert(record.toJson()));
    return mergeRecord<Record>(collection, found.front()->recordNumber, record.toJson());
}

// Merges record over the stored record of the unique key, or inserts it when
// there is none; gives the record as now stored.
template <class Record>
Record saveByKey(Collection& collection, std::string_view key, const Record& record) {
    if (const Document* stored = findDocumentByKey(collection, key))
        return mergeRecord<Record>(collection, stored->recordNumber, record.toJson());
    return Record::fromJson(collection.insert(record.toJson()));
}

}  // namespace qor::store
