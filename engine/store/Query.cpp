/*
 * Collects conditions, a sort order and a page, and runs them only in documents(), which values(),
 * first() and count() all go through. candidates() narrows the records by the smallest index
 * answer or takes the whole collection. matches() then tests every condition on each candidate,
 * the indexed ones too, so an index answer may hold more than the final result. Sorting comes
 * next, and the cut to offset and limit last.
 */
#include "engine/store/Query.h"

#include <algorithm>
#include <set>
#include <utility>

namespace qor::store {

namespace {

// Values of different types compare by this rank alone; lists and objects share the last one and
// tie with each other.
int typeRank(const Json* value) {
    if (value == nullptr || value->is_null()) return 0;
    if (value->is_number()) return 1;
    if (value->is_string()) return 2;
    if (value->is_boolean()) return 3;
    return 4;
}

const Json* member(const Json& record, const std::string& field) {
    if (!record.is_object()) return nullptr;
    auto found = record.find(field);
    return found == record.end() ? nullptr : &*found;
}

// The field equals one of the wanted values; a list field also matches when it holds a wanted value that is not
// itself a list. An absent field counts as null.
bool memberMatches(const Json* value, const std::set<Json>& wanted) {
    if (value == nullptr || value->is_null()) return wanted.count(Json()) > 0;
    // Compares the value as a whole, so a wanted [1, 2] matches a field holding exactly that list.
    if (wanted.count(*value) > 0) return true;
    return value->is_array() && std::any_of(value->begin(), value->end(), [&](const Json& element) {
               return !element.is_array() && wanted.count(element) > 0;
           });
}

}  // namespace

int compareMembers(const Json* a, const Json* b) {
    const int rankA = typeRank(a);
    const int rankB = typeRank(b);
    if (rankA != rankB) return rankA < rankB ? -1 : 1;
    switch (rankA) {
        case 1: {
            const double x = a->get<double>();
            const double y = b->get<double>();
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        case 2: {
            const auto& x = a->get_ref<const std::string&>();
            const auto& y = b->get_ref<const std::string&>();
            return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
        }
        case 3:
            return static_cast<int>(a->get<bool>()) - static_cast<int>(b->get<bool>());
        default:
            return 0;
    }
}

Query& Query::whereEquals(std::string field, Json value) {
    // Conditions add up: a second call on the same field narrows the result rather than replacing
    // the first.
    equalities_.push_back({std::move(field), {std::move(value)}});
    return *this;
}

Query& Query::whereIn(std::string field, std::vector<Json> values) {
    equalities_.push_back(
        {std::move(field), {std::make_move_iterator(values.begin()), std::make_move_iterator(values.end())}});
    return *this;
}

Query& Query::where(std::function<bool(const Json&)> predicate) {
    predicates_.push_back(std::move(predicate));
    return *this;
}

Query& Query::orderBy(std::vector<SortKey> keys) {
    // The first key that differs decides. Descending flips the sign test, so absent and null
    // members then come last. Records equal on all keys are left to the stable sort. sortBy fills
    // the same slot, so the later call wins.
    less_ = [keys = std::move(keys)](const Json& a, const Json& b) {
        for (const auto& key : keys) {
            const int order = compareMembers(member(a, key.field), member(b, key.field));
            if (order != 0) return key.descending ? order > 0 : order < 0;
        }
        return false;
    };
    return *this;
}

Query& Query::sortBy(std::function<bool(const Json&, const Json&)> less) {
    less_ = std::move(less);
    return *this;
}

Query& Query::offset(std::size_t count) {
    offset_ = count;
    return *this;
}

Query& Query::limit(std::size_t count) {
    limit_ = count;
    return *this;
}

std::vector<const Document*> Query::candidates() const {
    // The smallest index answer among the indexed equalities, if any.
    std::optional<std::set<std::uint64_t>> best;
    for (const auto& equality : equalities_) {
        if (!collection_->isIndexed(equality.field)) continue;
        // A wanted null also matches records that lack the field, so this condition is left to
        // matches().
        if (equality.values.count(Json()) > 0) continue;
        std::set<std::uint64_t> numbers;
        for (const auto& value : equality.values) {
            const auto* found = collection_->indexLookup(equality.field, value);
            // A list field can be found under several wanted values; the set keeps its record
            // once.
            numbers.insert(found->begin(), found->end());
        }
        // Of two conditions with 500 and 3 hits, the 3 are kept. An empty value list gives an
        // empty set and hence no records.
        if (!best || numbers.size() < best->size()) best = std::move(numbers);
    }
    if (!best) return collection_->documents();
    std::vector<const Document*> documents;
    documents.reserve(best->size());
    // The set ascends by record number, so this path too returns insertion order, which the stable
    // sort keeps for ties.
    for (auto number : *best) documents.push_back(collection_->findByRecordNumber(number));
    return documents;
}

bool Query::matches(const Json& value) const {
    for (const auto& equality : equalities_) {
        if (!memberMatches(member(value, equality.field), equality.values)) return false;
    }
    return std::all_of(predicates_.begin(), predicates_.end(), [&](const auto& predicate) { return predicate(value); });
}

std::vector<const Document*> Query::documents() const {
    std::vector<const Document*> found;
    for (const auto* document : candidates())
        if (matches(document->value)) found.push_back(document);
    if (less_)
        std::stable_sort(found.begin(), found.end(),
                         [this](const Document* a, const Document* b) { return less_(a->value, b->value); });
    // An offset past the end gives an empty page. With 5 found, offset 3 and limit 4, end is
    // min(5, 7) = 5, so two records remain.
    const std::size_t begin = std::min(offset_, found.size());
    std::size_t end = found.size();
    if (limit_) end = std::min(end, begin + *limit_);
    return {found.begin() + static_cast<std::ptrdiff_t>(begin), found.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<Json> Query::values() const {
    std::vector<Json> values;
    for (const auto* document : documents()) values.push_back(document->value);
    return values;
}

std::optional<Json> Query::first() const {
    // The copy takes the limit of 1, so this query keeps its own; the offset still applies.
    auto found = Query(*this).limit(1).documents();
    if (found.empty()) return std::nullopt;
    return found.front()->value;
}

// Counts after offset and limit, not all matching records.
std::size_t Query::count() const { return documents().size(); }

}  // namespace qor::store
