#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/json/Json.h"
#include "engine/store/Query.h"

namespace qor::store {

// Base of every repository: change announcements are made only while streams
// are enabled; otherwise changes are silent and nothing is queued.
class Repository {
public:
    explicit Repository(bool streamsEnabled) : streamsEnabled_(streamsEnabled) {}
    virtual ~Repository() = default;
    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    void setStreamsEnabled(bool enabled) { streamsEnabled_ = enabled; }
    bool streamsEnabled() const { return streamsEnabled_; }

    // Announces every record held, as after a wholesale load.
    virtual void announceAll() = 0;
    virtual void clear() = 0;
    // Announces a record of one of its collections, given as stored, that a
    // savepoint rollback put back or dropped; other collections are ignored.
    virtual void announceStored(const std::string& collection, const Json& value) = 0;

protected:
    template <class T>
    void announce(const Subject<T>& subject, const T& value) const {
        if (streamsEnabled_) subject.next(value);
    }

private:
    bool streamsEnabled_;
};

// Decodes the records a query finds straight from the stored values, without copying them first.
template <class Record>
std::vector<Record> decodeAll(const Query& query) {
    const auto documents = query.documents();
    std::vector<Record> records;
    records.reserve(documents.size());
    for (const Document* document : documents) records.push_back(Record::fromJson(document->value));
    return records;
}

// The first record the query finds, decoded straight from its stored value.
template <class Record>
std::optional<Record> decodeFirst(const Query& query) {
    const auto documents = Query(query).limit(1).documents();
    if (documents.empty()) return std::nullopt;
    return Record::fromJson(documents.front()->value);
}

}  // namespace qor::store
