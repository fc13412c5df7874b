/*
 * Builds ready-made entries for tests and records what a subject announces. Names are derived from
 * the id, so records can be told apart by their text: playerEntry("p1") is called "First p1" and
 * "Last p1".
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/records/Entry.h"

namespace qor::testing {

// Collects what a subject announces while the collector lives.
template <class T>
class Announcements {
public:
    explicit Announcements(Subject<T>& subject)
        : subscription_(subject.subscribe([this](const T& value) { values_.push_back(value); })) {}

    const std::vector<T>& values() const { return values_; }
    void clear() { values_.clear(); }

private:
    std::vector<T> values_;
    // Declared after values_, so the list exists before a value can arrive and is destroyed only
    // after the subscription that writes to it.
    Subscription subscription_;
};

inline Entry playerEntry(const std::string& id) {
    Entry entry;
    entry.id = EntryId(id);
    entry.kind = EntryKind::Player;
    entry.firstName = "First " + id;
    entry.lastName = "Last " + id;
    return entry;
}

// Sets the single name field and leaves firstName and lastName alone, unlike playerEntry.
inline Entry playerNameEntry(const std::string& id) {
    Entry entry;
    entry.id = EntryId(id);
    entry.kind = EntryKind::PlayerName;
    entry.name = "Name " + id;
    return entry;
}

inline Entry teamNameEntry(const std::string& id) {
    Entry entry;
    entry.id = EntryId(id);
    entry.kind = EntryKind::TeamName;
    entry.name = "Team " + id;
    return entry;
}

// A team of member places; an empty place is none.
inline Entry teamEntry(const std::string& id, std::vector<EntrySlot> players) {
    Entry entry;
    entry.id = EntryId(id);
    entry.kind = EntryKind::Team;
    entry.players = std::move(players);
    return entry;
}

// Takes no id, because such entries share the one NO_PARTNER_ID.
inline Entry noPartnerEntry() {
    Entry entry;
    entry.id = EntryId(NO_PARTNER_ID);
    entry.kind = EntryKind::NoPartner;
    return entry;
}

}  // namespace qor::testing
