/*
 * Tests the free functions that derive display names, player ids and fitting entry types from an
 * Entry. A team stores only the ids of its players, so its name needs a lookup; FakeEntries
 * supplies one from memory, and an id that was not added acts as an unknown entry. The fixture
 * holds three entries that can be team members, and the tests build the teams.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/records/Entry.h"
#include "engine/records/EntryAndMemberIds.h"
#include "engine/records/UnreachableCaseError.h"

namespace qor {
namespace {

class FakeEntries : public EntryLookup {
public:
    // Adding an entry with a known id replaces the old one, and the lookup hands out copies.
    void add(const Entry& entry) { entries_[entry.id] = entry; }
    std::optional<Entry> entryOrNullById(const EntryId& id) const override {
        const auto found = entries_.find(id);
        if (found == entries_.end()) return std::nullopt;
        return found->second;
    }

private:
    std::unordered_map<EntryId, Entry> entries_;
};

Entry player(const std::string& id, const std::string& first, const std::string& last) {
    return Entry{.id = asEntryId(id), .kind = EntryKind::Player, .firstName = first, .lastName = last};
}

Entry named(const std::string& id, EntryKind kind, const std::string& name) {
    return Entry{.id = asEntryId(id), .kind = kind, .name = name};
}

// The id is fixed, so a team can list itself as a member by the id team.
Entry team(std::vector<EntrySlot> players) {
    return Entry{.id = asEntryId("team"), .kind = EntryKind::Team, .players = std::move(players)};
}

class RecordsEntry : public ::testing::Test {
protected:
    RecordsEntry() {
        entries.add(player("anna", "Anna", "Berg"));
        entries.add(player("carl", "", "Dorn"));
        entries.add(named("eve", EntryKind::PlayerName, "Eve"));
    }
    FakeEntries entries;
};

TEST_F(RecordsEntry, ATeamWithAnEmptyPlaceCountsAndShowsOnlyItsPlayer) {
    // An unfilled place comes in two forms, and both are tried. It stands first in the team, so
    // the name must not begin with a separator.
    for (const EntrySlot& empty : {EntrySlot{}, EntrySlot{asEntryId("")}}) {
        const Entry pair = team({empty, asEntryId("anna")});
        EXPECT_EQ(playerIdsOf(pair), std::vector<EntryId>{asEntryId("anna")});
        EXPECT_EQ(entryDisplayName(pair, entries), "Anna Berg");
    }
}

TEST_F(RecordsEntry, APreRegisteredTeamWithoutPartnerShowsThePlaceholder) {
    const Entry pair = team({asEntryId("anna"), asEntryId(NO_PARTNER_ID)});
    // The placeholder appears even though no entry with this id is stored yet; storing one below
    // does not change the name.
    EXPECT_EQ(entryDisplayName(pair, entries), "Anna Berg / N.N.");
    entries.add(Entry{.id = asEntryId(NO_PARTNER_ID), .kind = EntryKind::NoPartner});
    EXPECT_EQ(entryDisplayName(pair, entries), "Anna Berg / N.N.");
    // Unlike an unfilled place, the placeholder id counts as a player id.
    EXPECT_EQ(playerIdsOf(pair), (std::vector<EntryId>{asEntryId("anna"), asEntryId(NO_PARTNER_ID)}));
}

TEST_F(RecordsEntry, DisplayNamesOfEveryKind) {
    EXPECT_EQ(entryDisplayName(player("x", "Anna", ""), entries), "Anna");
    EXPECT_EQ(entryDisplayName(player("x", "", "Dorn"), entries), "Dorn");
    EXPECT_EQ(entryDisplayName(Entry{.id = asEntryId("x")}, entries), "");
    EXPECT_EQ(entryDisplayName(named("x", EntryKind::TeamName, "Kickers"), entries), "Kickers");
    // gone is not in the lookup and is skipped without leaving a gap between the other two names.
    EXPECT_EQ(entryDisplayName(team({asEntryId("eve"), asEntryId("gone"), asEntryId("carl")}), entries), "Eve / Dorn");
    EXPECT_EQ(entryDisplayName(std::optional<Entry>{}, entries), "");
}

TEST_F(RecordsEntry, ATeamListedAsAMemberIsLeftOut) {
    Entry loop = team({asEntryId("team"), asEntryId("anna")});
    // The team must be in the lookup, or its own id would be skipped merely as unknown. Found
    // there, it has to be left out, since naming it through its members would recurse without end.
    entries.add(loop);
    EXPECT_EQ(entryDisplayName(loop, entries), "Anna Berg");
}

TEST_F(RecordsEntry, OwnIdIsThePlayerIdOfEveryKindButTeams) {
    EXPECT_EQ(playerIdsOf(player("anna", "Anna", "Berg")), std::vector<EntryId>{asEntryId("anna")});
    EXPECT_EQ(playerIdsOf(named("k", EntryKind::TeamName, "Kickers")), std::vector<EntryId>{asEntryId("k")});
}

TEST(RecordsEntryType, KindsFitTheirEntryTypes) {
    const std::vector<EntryKind> kinds = {EntryKind::Player, EntryKind::PlayerName, EntryKind::TeamName,
                                          EntryKind::Team, EntryKind::NoPartner};
    // One row per entry type, one column per kind in the order above.
    const std::map<std::string, std::vector<bool>> fits = {
        {"single", {true, true, false, false, false}},      {"dyp", {true, true, false, false, false}},
        {"monster_dyp", {true, true, false, false, false}}, {"byp", {false, false, false, true, false}},
        {"team_name", {false, false, true, false, false}},
    };
    for (const auto& row : fits) {
        // k picks both the kind and the column, so a new kind needs a value in every row.
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            SCOPED_TRACE(row.first + " / " + toString(kinds[k]));
            EXPECT_EQ(fitsEntryType(Entry{.id = asEntryId("x"), .kind = kinds[k]}, row.first), row.second[k]);
        }
    }
}

TEST(RecordsEntryType, AnUnknownEntryTypeIsAnUnreachableCase) {
    // The error is caught by hand because its text is checked too; a call that returns normally
    // reaches the failure line.
    try {
        fitsEntryType(Entry{.id = asEntryId("x")}, std::string("doubles"));
        ADD_FAILURE() << "no error";
    } catch (const UnreachableCaseError& error) {
        EXPECT_STREQ(error.what(), "Unreachable case: \"doubles\"");
    }
}

TEST(RecordsEntryType, NamedEntriesArePlayersTypedNamesAndNamedTeams) {
    EXPECT_TRUE(isNamedEntry(Entry{.kind = EntryKind::Player}));
    EXPECT_TRUE(isNamedEntry(Entry{.kind = EntryKind::PlayerName}));
    EXPECT_TRUE(isNamedEntry(Entry{.kind = EntryKind::TeamName}));
    // A team built from players takes its display name from them and does not count as named.
    EXPECT_FALSE(isNamedEntry(Entry{.kind = EntryKind::Team}));
    EXPECT_FALSE(isNamedEntry(Entry{.kind = EntryKind::NoPartner}));
}

TEST(EntryAndMemberIds, TheTeamThenItsFilledPlacesOrThePlayerAlone) {
    // The null place is skipped and the team's own id comes first: t1, p1, p2.
    const Entry pair = Entry::fromJson({{"_id", "t1"}, {"type", "team"}, {"players", {"p1", nullptr, "p2"}}});
    EXPECT_EQ(entryAndMemberIds(pair), (std::vector<EntryId>{EntryId("t1"), EntryId("p1"), EntryId("p2")}));
    const Entry player = Entry::fromJson({{"_id", "p1"}, {"type", "player_name"}, {"name", "Ann"}});
    EXPECT_EQ(entryAndMemberIds(player), (std::vector<EntryId>{EntryId("p1")}));
}

}  // namespace
}  // namespace qor
