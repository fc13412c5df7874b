/*
 * Tests the document collection underneath the repositories: queries, sorting, unique keys,
 * changes to records and savepoints. Queries are run on small sets of JSON records whose ids are
 * then compared in order, since insertion order is part of what the collection promises. The
 * savepoint tests change records inside a savepoint, roll back and check that keys, indexes and
 * record order are as before. One test covers DocumentStore, which holds collections by name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/Collection.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/store/Query.h"

namespace qor::store {
namespace {

// Indexes groupId and disciplineIds but not order, so both ways of searching are used. m1 and m4
// share order 1, and m2 and m3 share order 0, which gives the sorting test its ties. m3 and m4
// have no disciplineIds at all.
Collection matchesCollection() {
    Collection matches("matches", "_id", {"groupId", "disciplineIds"});
    matches.insert({{"_id", "m1"}, {"groupId", "g1"}, {"order", 1}, {"disciplineIds", {"d1", "d2"}}});
    matches.insert({{"_id", "m2"}, {"groupId", "g2"}, {"order", 0}, {"disciplineIds", {"d2"}}});
    matches.insert({{"_id", "m3"}, {"groupId", "g1"}, {"order", 0}});
    matches.insert({{"_id", "m4"}, {"groupId", "g1"}, {"order", 1}});
    return matches;
}

std::vector<std::string> ids(const std::vector<Json>& values) {
    std::vector<std::string> found;
    for (const auto& value : values) found.push_back(value["_id"].get<std::string>());
    return found;
}

TEST(Collection, IndexedEqualityAndListMembershipKeepInsertionOrder) {
    const auto matches = matchesCollection();
    EXPECT_EQ(ids(matches.query().whereEquals("groupId", "g1").values()), (std::vector<std::string>{"m1", "m3", "m4"}));
    EXPECT_EQ(ids(matches.query().whereEquals("disciplineIds", "d2").values()), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(matches.query().whereEquals("groupId", "none").count(), 0u);
    // Conditions are joined by and: the groups let all four records through, and order 0 leaves m2
    // and m3.
    EXPECT_EQ(ids(matches.query().whereIn("groupId", {"g2", "g1"}).whereEquals("order", 0).values()),
              (std::vector<std::string>{"m2", "m3"}));
}

// Null matches an absent member, a list member matches a value it holds or an equal list, numbers match across
// integer and float; many wanted values find what each alone finds, on a scanned and on an indexed field alike.
TEST(Collection, AnyOfManyValuesMatchesWhatEachValueAloneMatches) {
    // A wanted list is compared with the whole member: ["x"] finds neither d, which is ["x", "y"],
    // nor f, which is [["x"]]. In the last case d matches both x and y but is found once, and the
    // result follows the order of insertion, not of the wanted values.
    const std::vector<std::pair<std::vector<Json>, std::vector<std::string>>> cases = {
        {{nullptr}, {"a", "c"}},
        {{"x"}, {"b", "d"}},
        {{Json::array({"x", "y"})}, {"d"}},
        {{Json::array({"x"})}, {}},
        {{Json::array({Json::array({"x"})})}, {"f"}},
        {{2.0}, {"e"}},
        {{"y", 2}, {"d", "e"}},
        {{"z", "x", nullptr, "y"}, {"a", "b", "d", "c"}},
    };
    // The same rows are stored under a field without an index and under one with an index, so both
    // searches face the same cases.
    for (const char* field : {"tag", "indexedTag"}) {
        Collection records("records", "_id", {"indexedTag"});
        const std::vector<std::pair<const char*, Json>> rows = {{"a", nullptr},
                                                                {"b", "x"},
                                                                {"d", Json::array({"x", "y"})},
                                                                {"e", 2},
                                                                {"f", Json::array({Json::array({"x"})})}};
        for (const auto& [id, tag] : rows) records.insert({{"_id", id}, {field, tag}});
        // c has no tag member at all, unlike a, whose tag is null; a search for null must find
        // both.
        records.insert({{"_id", "c"}});
        for (const auto& [wanted, found] : cases) {
            const auto many = ids(records.query().whereIn(field, wanted).values());
            if (std::string(field) == "tag") {
                EXPECT_EQ(many, found) << Json(wanted).dump();
            }
            // Asks for each record whether at least one wanted value finds it alone. Walking
            // documents() puts the ids in insertion order, so the comparison with many checks
            // order and duplicates too.
            std::vector<std::string> eachAlone;
            for (const auto* document : records.documents()) {
                const Json& id = document->value["_id"];
                if (std::any_of(wanted.begin(), wanted.end(), [&](const Json& value) {
                        return records.query().whereEquals(field, value).whereEquals("_id", id).count() > 0;
                    }))
                    eachAlone.push_back(id.get<std::string>());
            }
            EXPECT_EQ(many, eachAlone) << field << " in " << Json(wanted).dump();
        }
    }
}

TEST(Collection, SortIsStableAndOffsetLimitApplyAfterIt) {
    const auto matches = matchesCollection();
    // Records with equal order stay as inserted: m2 before m3 and m1 before m4. Descending order
    // swaps the two pairs but not the records within them.
    EXPECT_EQ(ids(matches.query().orderBy({{"order"}}).values()), (std::vector<std::string>{"m2", "m3", "m1", "m4"}));
    EXPECT_EQ(ids(matches.query().orderBy({{"order", true}}).values()),
              (std::vector<std::string>{"m1", "m4", "m2", "m3"}));
    // The sorted list is m2, m3, m1, m4; skipping one and taking two leaves m3 and m1.
    EXPECT_EQ(ids(matches.query().orderBy({{"order"}}).offset(1).limit(2).values()),
              (std::vector<std::string>{"m3", "m1"}));
    EXPECT_EQ(matches.query().orderBy({{"order"}}).first().value()["_id"], "m2");
}

TEST(Collection, DuplicateKeysAreRefusedAndABatchWithOneInsertsNothing) {
    auto matches = matchesCollection();
    EXPECT_THROW(matches.insert({{"_id", "m1"}}), DuplicateKeyError);
    // The first batch clashes with itself and the second with the stored m2. m8 comes before the
    // clash in its batch and still must not remain.
    EXPECT_THROW(matches.insertAll({{{"_id", "m9"}}, {{"_id", "m9"}}}), DuplicateKeyError);
    EXPECT_THROW(matches.insertAll({{{"_id", "m8"}}, {{"_id", "m2"}}}), DuplicateKeyError);
    EXPECT_EQ(matches.size(), 4u);
    EXPECT_EQ(matches.findByKey("m8"), nullptr);
}

TEST(Collection, UpdatesReindexAndKeepMemberPositions) {
    auto matches = matchesCollection();
    // merge() and update() address a record by its number, not by its key, so the number is looked
    // up first.
    const auto number = matches.query().whereEquals("_id", "m1").documents().front()->recordNumber;
    // groupId gets a new value but stays the second member, and a null in the change is stored as
    // null instead of removing the member.
    const Json& merged = matches.merge(number, {{"groupId", "g2"}, {"winner", nullptr}, {"extra", 1}});
    EXPECT_EQ(merged.begin().key(), "_id");
    EXPECT_EQ(std::next(merged.begin()).key(), "groupId");
    EXPECT_TRUE(merged["winner"].is_null());
    // m1 joined g2 later than m2 but is listed first, because results follow the records' order
    // and not the time of indexing.
    EXPECT_EQ(ids(matches.query().whereEquals("groupId", "g2").values()), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(ids(matches.query().whereEquals("groupId", "g1").values()), (std::vector<std::string>{"m3", "m4"}));
    // m1 holds a null winner and the others have none; both count as null.
    EXPECT_EQ(ids(matches.query().whereEquals("winner", nullptr).values()),
              (std::vector<std::string>{"m1", "m2", "m3", "m4"}));
    // An update may not take over the key of another record, and after the refusal m1 is still
    // found under its old key.
    EXPECT_THROW(matches.update(number, [](Json& v) { v["_id"] = "m2"; }), DuplicateKeyError);
    EXPECT_NE(matches.findByKey("m1"), nullptr);
}

TEST(Collection, RemovalDropsKeyAndIndexEntriesButNumbersNeverRepeat) {
    auto matches = matchesCollection();
    EXPECT_TRUE(matches.removeByKey("m3"));
    EXPECT_FALSE(matches.removeByKey("m3"));
    EXPECT_EQ(ids(matches.query().whereEquals("groupId", "g1").values()), (std::vector<std::string>{"m1", "m4"}));
    matches.insert({{"_id", "m3"}, {"groupId", "g1"}});
    const auto documents = matches.documents();
    EXPECT_EQ(documents.back()->value["_id"], "m3");
    // The four first records took the numbers 1 to 4. The new m3 does not get the freed 3 back but
    // the next number, 5, and stands at the end.
    EXPECT_EQ(documents.back()->recordNumber, 5u);
    matches.clear();
    EXPECT_EQ(matches.query().whereEquals("groupId", "g1").count(), 0u);
}

TEST(DocumentStore, ListsCollectionsInTheOrderAdded) {
    DocumentStore store("t1.db");
    store.addCollection("disciplines", "_id");
    store.addCollection("stages", "_id", {"disciplineIds"});
    // A name can be added once; the refused call leaves two collections.
    EXPECT_THROW(store.addCollection("stages", "_id"), std::logic_error);
    ASSERT_EQ(store.collections().size(), 2u);
    EXPECT_EQ(store.collections()[1]->name(), "stages");
    EXPECT_EQ(store.collection("nothing"), nullptr);
}

}  // namespace
}  // namespace qor::store

namespace qor::store {
namespace {

std::vector<std::string> idsInOrder(const Collection& collection) {
    std::vector<std::string> found;
    for (const auto* document : collection.documents()) found.push_back(document->value["_id"].get<std::string>());
    return found;
}

TEST(CollectionSavepoint, RollbackPutsBackEveryChangeWithItsRecordNumber) {
    Collection groups("groups", "_id", {"stageId"});
    groups.insert({{"_id", "a"}, {"stageId", "s1"}, {"order", 0}});
    groups.insert({{"_id", "b"}, {"stageId", "s1"}, {"order", 1}});
    groups.beginSavepoint();
    // Record 1 is a, the first one inserted. It is changed twice within the savepoint, here and by
    // update() below.
    groups.merge(1, {{"stageId", "s2"}});
    groups.removeByKey("b");
    groups.insert({{"_id", "c"}, {"stageId", "s1"}});
    groups.update(1, [](Json& v) { v["order"] = 9; });
    const auto restored = groups.rollbackSavepoint();

    // b is back behind a, in the place it had before its removal.
    EXPECT_EQ(idsInOrder(groups), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(groups.findByKey("a")->at("order"), 0);
    EXPECT_EQ(groups.query().whereEquals("stageId", "s1").count(), 2u);
    EXPECT_EQ(groups.query().whereEquals("stageId", "s2").count(), 0u);
    EXPECT_EQ(groups.findByKey("c"), nullptr);
    // The result names records, not single changes: a and b are restored, a once despite its two
    // changes, and c, which did not exist before, is dropped.
    EXPECT_EQ(restored.restored.size(), 2u);
    ASSERT_EQ(restored.dropped.size(), 1u);
    EXPECT_EQ(restored.dropped.front()["_id"], "c");
    EXPECT_EQ(groups.openSavepoints(), 0u);
}

// Releasing the inner savepoint keeps its changes but hands their undoing to the outer one. The
// collection is therefore still empty after the release, and the outer rollback brings back the
// name 1, not the intermediate outer.
TEST(CollectionSavepoint, ReleasedInnerChangesAreStillUndoneByTheOuterOne) {
    Collection courts("courts", "_id", {});
    courts.insert({{"_id", "k1"}, {"name", "1"}});
    courts.beginSavepoint();
    courts.merge(1, {{"name", "outer"}});
    courts.beginSavepoint();
    courts.merge(1, {{"name", "inner"}});
    courts.clear();
    courts.releaseSavepoint();
    EXPECT_EQ(courts.size(), 0u);
    courts.rollbackSavepoint();
    ASSERT_NE(courts.findByKey("k1"), nullptr);
    EXPECT_EQ(courts.findByKey("k1")->at("name"), "1");
}

// Record 1 gives up the key x, and a new record takes it. Rolling back has to remove the new
// record and return the key to record 1, so x must be found without the member fresh and y not at
// all.
TEST(CollectionSavepoint, AUniqueKeyMovedBetweenRecordsIsRestoredToItsOwner) {
    Collection entries("entries", "_id", {});
    entries.insert({{"_id", "x"}});
    entries.beginSavepoint();
    entries.update(1, [](Json& v) { v["_id"] = "y"; });
    entries.insert({{"_id", "x"}, {"fresh", true}});
    entries.rollbackSavepoint();
    EXPECT_EQ(idsInOrder(entries), std::vector<std::string>{"x"});
    EXPECT_FALSE(entries.findByKey("x")->contains("fresh"));
    EXPECT_EQ(entries.findByKey("y"), nullptr);
}

}  // namespace
}  // namespace qor::store
