/*
 * Keeps JSON documents under increasing record numbers, with an optional unique key, value indexes
 * for chosen fields and sorted numbers for others. Each change has to keep the documents, the
 * unique keys, the indexes and the numbers in step. Index entries are recomputed from a document's
 * value, so they are removed while the old value is still there and added after the new one is in
 * place. Before a change the old state goes into the newest open savepoint, from which a rollback
 * restores it; without an open savepoint nothing is recorded.
 */
#include "engine/store/Collection.h"

#include <algorithm>
#include <utility>

#include "engine/json/JsonText.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/store/Query.h"

namespace qor::store {

Collection::Collection(std::string name, std::optional<std::string> uniqueField, std::vector<std::string> indexedFields,
                       std::vector<std::string> numberedFields)
    : name_(std::move(name)), uniqueField_(std::move(uniqueField)), indexedFields_(std::move(indexedFields)) {
    // The fields are registered here even without documents, because addToIndexes fills just the
    // maps that exist and indexLookup treats a missing one as not indexed.
    for (const auto& field : indexedFields_) indexes_[field];
    for (const auto& field : numberedFields) numbers_[field];
}

// Index keys are the JSON text of a scalar, so the text "1" and the number 1
// stay apart; null and absent are not indexed.
std::optional<std::string> Collection::keyText(const Json& value) {
    if (value.is_null() || value.is_structured()) return std::nullopt;
    return toJsonText(value);
}

std::optional<std::string> Collection::uniqueKeyOf(const Json& value) const {
    if (!uniqueField_ || !value.is_object()) return std::nullopt;
    auto member = value.find(*uniqueField_);
    if (member == value.end()) return std::nullopt;
    return keyText(*member);
}

void Collection::addToIndexes(const Document& document) {
    if (!document.value.is_object()) return;
    for (auto& [field, numbers] : numbers_) {
        auto member = document.value.find(field);
        if (member != document.value.end() && member->is_number()) numbers.insert(member->get<double>());
    }
    for (auto& [field, index] : indexes_) {
        auto member = document.value.find(field);
        if (member == document.value.end()) continue;
        if (member->is_array()) {
            // Record 7 with ["a", "b"] is entered under both elements; objects, arrays and nulls
            // inside the array are passed over.
            for (const auto& element : *member)
                if (auto key = keyText(element)) index[*key].insert(document.recordNumber);
        } else if (auto key = keyText(*member)) {
            index[*key].insert(document.recordNumber);
        }
    }
}

void Collection::removeFromIndexes(const Document& document) {
    if (!document.value.is_object()) return;
    for (auto& [field, numbers] : numbers_) {
        auto member = document.value.find(field);
        if (member == document.value.end() || !member->is_number()) continue;
        auto held = numbers.find(member->get<double>());
        // Erasing through the iterator takes out one element, not every equal number.
        if (held != numbers.end()) numbers.erase(held);
    }
    for (auto& fieldIndex : indexes_) {
        auto& index = fieldIndex.second;
        auto member = document.value.find(fieldIndex.first);
        if (member == document.value.end()) continue;
        auto drop = [&index, &document](const Json& element) {
            auto key = keyText(element);
            if (!key) return;
            auto bucket = index.find(*key);
            // For an array with the same element twice, the first pass may already have emptied
            // and erased the bucket.
            if (bucket == index.end()) return;
            bucket->second.erase(document.recordNumber);
            if (bucket->second.empty()) index.erase(bucket);
        };
        if (member->is_array())
            for (const auto& element : *member) drop(element);
        else
            drop(*member);
    }
}

const Json& Collection::insert(Json value) {
    const auto key = uniqueKeyOf(value);
    // Checked before a number is taken, so a duplicate leaves the collection unchanged.
    if (key && unique_.count(*key)) throw DuplicateKeyError(name_, *uniqueField_, *key);
    const std::uint64_t number = ++lastRecordNumber_;
    // Must run before put: the record is still absent, and that absence tells a rollback to drop
    // it.
    remember(number);
    put(Document{number, std::move(value)});
    return documents_.at(number).value;
}

// Used for new records and for restoring old ones. The unique key must be free by now, since
// emplace would leave an existing key with its old record.
void Collection::put(Document document) {
    const std::uint64_t number = document.recordNumber;
    auto& stored = documents_[number];
    stored = std::move(document);
    if (auto key = uniqueKeyOf(stored.value)) unique_.emplace(*key, number);
    addToIndexes(stored);
}

void Collection::remember(std::uint64_t recordNumber) {
    if (journal_.empty()) return;
    auto& frame = journal_.back();
    // The first state seen within a savepoint is the one to return to, so later changes do not
    // replace it.
    if (frame.count(recordNumber)) return;
    auto found = documents_.find(recordNumber);
    if (found == documents_.end())
        frame.emplace(recordNumber, std::nullopt);
    else
        frame.emplace(recordNumber, found->second);
}

void Collection::beginSavepoint() { journal_.emplace_back(); }

void Collection::releaseSavepoint() {
    if (journal_.empty()) return;
    auto frame = std::move(journal_.back());
    journal_.pop_back();
    // Releasing the outermost savepoint discards the old values and makes the changes final.
    if (journal_.empty()) return;
    // The enclosing savepoint keeps its own older value where it has one.
    for (auto& entry : frame) journal_.back().emplace(entry.first, std::move(entry.second));
}

Collection::Restored Collection::rollbackSavepoint() {
    Restored result;
    if (journal_.empty()) return result;
    auto frame = std::move(journal_.back());
    journal_.pop_back();
    // Everything changed goes first, so a unique key that moved between two
    // records is free again before the old values come back.
    for (auto& entry : frame) {
        auto current = documents_.find(entry.first);
        // A record both inserted and removed within the savepoint is absent here and appears in
        // neither result list.
        if (current == documents_.end()) continue;
        if (!entry.second) result.dropped.push_back(current->second.value);
        removeFromIndexes(current->second);
        if (auto key = uniqueKeyOf(current->second.value)) unique_.erase(*key);
        documents_.erase(current);
    }
    for (auto& entry : frame) {
        if (!entry.second) continue;
        result.restored.push_back(entry.second->value);
        // put does not journal, so the restoring itself leaves no trace in an enclosing savepoint.
        put(std::move(*entry.second));
    }
    return result;
}

void Collection::insertAll(std::vector<Json> values) {
    // The whole batch is checked against the store and against itself first, so a duplicate key
    // inserts none of it.
    if (uniqueField_) {
        std::set<std::string> seen;
        for (const auto& value : values) {
            const auto key = uniqueKeyOf(value);
            if (!key) continue;
            if (unique_.count(*key) || !seen.insert(*key).second) throw DuplicateKeyError(name_, *uniqueField_, *key);
        }
    }
    for (auto& value : values) insert(std::move(value));
}

const Json* Collection::findByKey(std::string_view key) const {
    const Document* document = findDocumentByKey(key);
    return document == nullptr ? nullptr : &document->value;
}

const Document* Collection::findDocumentByKey(std::string_view key) const {
    if (!uniqueField_) return nullptr;
    // The key is written as JSON text, with quotes, to match keyText; a document keyed by the
    // number 1 is not found by the text "1".
    auto found = unique_.find(toJsonText(Json(std::string(key))));
    if (found == unique_.end()) return nullptr;
    return &documents_.at(found->second);
}

const Document* Collection::findByRecordNumber(std::uint64_t recordNumber) const {
    auto found = documents_.find(recordNumber);
    return found == documents_.end() ? nullptr : &found->second;
}

const Json& Collection::update(std::uint64_t recordNumber, const std::function<void(Json&)>& change) {
    auto& document = documents_.at(recordNumber);
    // The change works on a copy, so an exception from it or a duplicate key leaves the stored
    // document untouched.
    Json changed = document.value;
    change(changed);
    const auto oldKey = uniqueKeyOf(document.value);
    const auto newKey = uniqueKeyOf(changed);
    if (newKey && newKey != oldKey && unique_.count(*newKey)) throw DuplicateKeyError(name_, *uniqueField_, *newKey);
    remember(recordNumber);
    removeFromIndexes(document);
    if (oldKey) unique_.erase(*oldKey);
    document.value = std::move(changed);
    if (newKey) unique_.emplace(*newKey, recordNumber);
    addToIndexes(document);
    return document.value;
}

const Json& Collection::merge(std::uint64_t recordNumber, const Json& partial) {
    return update(recordNumber, [&](Json& value) {
        if (!partial.is_object()) return;
        // Members are replaced whole, not merged deeper: {"o": {"x": 1}} with {"o": {"y": 2}}
        // gives {"o": {"y": 2}}. A null is stored as null and does not delete the member.
        for (auto member = partial.begin(); member != partial.end(); ++member) value[member.key()] = member.value();
    });
}

bool Collection::remove(std::uint64_t recordNumber) {
    auto found = documents_.find(recordNumber);
    if (found == documents_.end()) return false;
    remember(recordNumber);
    removeFromIndexes(found->second);
    if (auto key = uniqueKeyOf(found->second.value)) unique_.erase(*key);
    documents_.erase(found);
    return true;
}

bool Collection::removeByKey(std::string_view key) {
    if (!uniqueField_) return false;
    auto found = unique_.find(toJsonText(Json(std::string(key))));
    if (found == unique_.end()) return false;
    return remove(found->second);
}

void Collection::clear() {
    // Each document is recorded first so that a rollback can bring all of them back.
    for (const auto& entry : documents_) remember(entry.first);
    documents_.clear();
    unique_.clear();
    // Only the contents go; the fields themselves stay registered for later documents.
    for (auto& entry : indexes_) entry.second.clear();
    for (auto& entry : numbers_) entry.second.clear();
}

Query Collection::query() const { return Query(*this); }

std::vector<const Document*> Collection::documents() const {
    std::vector<const Document*> all;
    all.reserve(documents_.size());
    for (const auto& entry : documents_) all.push_back(&entry.second);
    return all;
}

bool Collection::isIndexed(const std::string& field) const { return indexes_.count(field) > 0; }

std::optional<double> Collection::highestNumber(const std::string& field) const {
    auto numbers = numbers_.find(field);
    if (numbers == numbers_.end() || numbers->second.empty()) return std::nullopt;
    // The numbers are sorted ascending, so the last one is the highest.
    return *numbers->second.rbegin();
}

// A null result means the field is not indexed, so the index cannot answer; an empty set means
// that no document matches. The empty set is static, so its pointer stays valid after the call.
const std::set<std::uint64_t>* Collection::indexLookup(const std::string& field, const Json& value) const {
    static const std::set<std::uint64_t> none;
    auto index = indexes_.find(field);
    if (index == indexes_.end()) return nullptr;
    auto key = keyText(value);
    if (!key) return &none;
    auto bucket = index->second.find(*key);
    return bucket == index->second.end() ? &none : &bucket->second;
}

}  // namespace qor::store
