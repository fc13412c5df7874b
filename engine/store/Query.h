#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/store/Collection.h"

namespace qor::store {

struct SortKey {
    std::string field;
    bool descending = false;
};

// Orders two member values: absent and null first, then numbers, texts,
// booleans; numbers by value, texts by code units. Returns <0, 0 or >0.
int compareMembers(const Json* a, const Json* b);

// A chained query over one collection: conditions, then a stable sort (ties
// keep insertion order), then offset and limit. Equality on an indexed field
// is answered from its index.
class Query {
public:
    explicit Query(const Collection& collection) : collection_(&collection) {}

    // The field equals value, or the field is a list that holds value.
    Query& whereEquals(std::string field, Json value);
    // whereEquals for any of the values.
    Query& whereIn(std::string field, std::vector<Json> values);
    Query& where(std::function<bool(const Json&)> predicate);

    Query& orderBy(std::vector<SortKey> keys);
    Query& sortBy(std::function<bool(const Json&, const Json&)> less);
    Query& offset(std::size_t count);
    Query& limit(std::size_t count);

    std::vector<const Document*> documents() const;
    std::vector<Json> values() const;
    std::optional<Json> first() const;
    std::size_t count() const;

private:
    // The wanted values as a set: a list of thousands of ids costs a lookup per record, not a pass.
    struct Equality {
        std::string field;
        std::set<Json> values;
    };

    std::vector<const Document*> candidates() const;
    bool matches(const Json& value) const;

    const Collection* collection_;
    std::vector<Equality> equalities_;
    std::vector<std::function<bool(const Json&)>> predicates_;
    std::function<bool(const Json&, const Json&)> less_;
    std::size_t offset_ = 0;
    std::optional<std::size_t> limit_;
};

}  // namespace qor::store
