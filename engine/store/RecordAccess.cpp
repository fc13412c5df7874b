/*
 * Lookup, merge and removal helpers that work on a collection's stored JSON, with removal going by
 * record number instead of by document pointer.
 */
#include "engine/store/RecordAccess.h"

#include "engine/records/RecordFormatError.h"

namespace qor::store {

const Document* findDocumentByKey(const Collection& collection, std::string_view key) {
    return collection.findDocumentByKey(key);
}

void mergeMembers(Json& record, const Json& partial) {
    if (!partial.is_object()) throw RecordFormatError("Partial update: must be a record");
    // The merge is shallow: {"a":{"x":1}} over {"a":{"y":2}} leaves {"a":{"x":1}}, since a nested
    // value is replaced whole.
    for (auto member = partial.begin(); member != partial.end(); ++member) record[member.key()] = member.value();
}

std::vector<std::uint64_t> recordNumbers(const std::vector<const Document*>& documents) {
    std::vector<std::uint64_t> numbers;
    numbers.reserve(documents.size());
    for (const Document* document : documents) numbers.push_back(document->recordNumber);
    return numbers;
}

std::vector<Json> removeDocuments(Collection& collection, const std::vector<const Document*>& documents) {
    std::vector<Json> removed;
    removed.reserve(documents.size());
    // The numbers are copied before the first removal, so no pointer in documents is read once the
    // collection has changed.
    for (const auto number : recordNumbers(documents)) {
        const Document* document = collection.findByRecordNumber(number);
        // A number listed twice is gone the second time, so the result can be shorter than
        // documents.
        if (document == nullptr) continue;
        removed.push_back(document->value);
        collection.remove(number);
    }
    return removed;
}

}  // namespace qor::store
