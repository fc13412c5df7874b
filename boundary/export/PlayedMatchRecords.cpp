/*
 * Walks an export tree from its disciplines down to the matches and gathers one flat record per
 * played match, keyed by match id. Entries, reannouncements and courts are indexed first, because
 * a match is tied to them only through ids. On the way down each level fills its part of the
 * record and hands a copy to the next, and a stage or group that is not running is dropped with
 * everything below it. The match level resolves its two sides against the indexes and stores the
 * record.
 */
#include "boundary/export/PlayedMatchRecords.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

constexpr const char* kRunning = "running";
constexpr const char* kPlayed = "played";

// The list a node holds under `member`.
const Json& listOf(const Json& node, const std::string& nodeName, std::string_view member) {
    // The result refers into the node, so it is valid only as long as the tree is. Null counts as
    // missing, and both problems fail through the reader, which was given the node's name and gets
    // the member.
    const FieldReader reader(node, nodeName);
    const auto found = node.find(member);
    if (found == node.end() || found->is_null()) reader.fail(member, "is missing");
    if (!found->is_array()) reader.fail(member, "must be a list");
    return *found;
}

// The entry ids of one side of a match: none for an empty place, one for an entry, the filled places of a team
// drawn for this match.
using SideIds = std::optional<std::vector<std::string>>;

// Keeps an empty place apart from a side without ids: null and "" give none, while a list gives a
// list even when all its slots are empty. For example ["a", ""] gives just "a".
SideIds sideIds(const Json& side, const FieldPath& path) {
    if (side.is_null()) return std::nullopt;
    if (side.is_string()) {
        const auto& id = side.get_ref<const std::string&>();
        return id.empty() ? SideIds() : SideIds(std::vector<std::string>{id});
    }
    if (!side.is_array()) path.fail("must be an entry id, a list of entry ids or null");
    std::vector<std::string> ids;
    for (std::size_t index = 0; index < side.size(); ++index) {
        const std::optional<std::string> slot =
            JsonField<std::optional<std::string>>::read(side[index], path.at(index));
        if (slot && !slot->empty()) ids.push_back(*slot);
    }
    return ids;
}

// Serves a single run: the constructor builds the indexes and collect() moves the records out. It
// holds a reference to the tree, which must outlive it.
class PlayedMatchCollector {
public:
    explicit PlayedMatchCollector(const Json& tree) : tree_(tree) { gatherLookups(); }

    std::map<MatchId, PlayedMatchRecord> collect() {
        for (const Json& discipline : listOf(tree_, "Export tree", "disciplines")) addDiscipline(discipline);
        return std::move(records_);
    }

private:
    // Entries, reannouncements and courts are looked up once for every match of the tree.
    void gatherLookups() {
        // The index keeps pointers into the tree instead of copies. If two entry nodes share an
        // id, emplace keeps the first.
        for (const Json& entry : listOf(tree_, "Export tree", "entries"))
            entries_.emplace(FieldReader(entry, "Entry node").get<std::string>("_id"), &entry);
        for (const Json& reannouncement : listOf(tree_, "Export tree", "reannouncements")) {
            const FieldReader reader(reannouncement, "Reannouncement");
            // Several entries may be called again for one match, so the ids are gathered in a list
            // per match.
            reannouncedEntries_[reader.get<std::string>("matchId")].push_back(reader.get<std::string>("entryId"));
        }
        for (const Json& court : listOf(tree_, "Export tree", "courts")) {
            // A court without a current match is skipped; several courts naming the same match are
            // all kept, in tree order.
            const std::optional<std::string> matchId =
                FieldReader(court, "Court node").getOptional<std::string>("currentMatchId");
            if (matchId) courtsByMatch_[*matchId].push_back(court);
        }
    }

    void addDiscipline(const Json& discipline) {
        const FieldReader reader(discipline, "Discipline node");
        PlayedMatchRecord record;
        record.disciplineId = reader.get<DisciplineId>("_id");
        record.disciplineName = reader.get<std::string>("name");
        record.disciplineShortName = reader.get<std::string>("shortName");
        for (const Json& stage : listOf(discipline, "Discipline node", "stages")) addStage(stage, record);
    }

    // The record comes by value, so what one stage fills in does not leak into its siblings. The
    // same holds for the group, round and match levels.
    void addStage(const Json& stage, PlayedMatchRecord record) {
        const FieldReader reader(stage, "Stage node");
        // The state is checked before the other members are read, so a stage that is not running
        // cannot fail for lacking them.
        if (reader.get<std::string>("state") != kRunning) return;
        record.stageId = reader.get<StageId>("_id");
        record.stageName = reader.get<std::string>("name");
        for (const Json& group : listOf(stage, "Stage node", "groups")) addGroup(group, record);
    }

    void addGroup(const Json& group, PlayedMatchRecord record) {
        const FieldReader reader(group, "Group node");
        if (reader.get<std::string>("state") != kRunning) return;
        record.groupId = reader.get<GroupId>("_id");
        // Unlike a stage, a group may lack a name; it is then recorded as an empty one.
        record.groupName = reader.getOptional<std::string>("name").value_or("");
        record.groupOrder = reader.get<int>("order");
        for (const Json& round : listOf(group, "Group node", "rounds")) addRound(round, record);
    }

    void addRound(const Json& round, PlayedMatchRecord record) {
        const FieldReader reader(round, "Round node");
        record.roundId = reader.get<RoundId>("_id");
        const std::optional<std::string> key = reader.getOptional<std::string>("name");
        // The index counts from 0 and the shown number from 1, so an unnamed round with index 2
        // becomes "3". The index is read only in that case.
        record.roundName = key && !key->empty() ? *key : std::to_string(reader.get<int>("index") + 1);
        for (const Json& match : listOf(round, "Round node", "matches")) addMatch(match, record);
    }

    void addMatch(const Json& match, PlayedMatchRecord record) {
        const FieldReader reader(match, "Match node");
        if (reader.get<std::string>("state") != kPlayed) return;
        const std::string id = reader.get<std::string>("_id");
        const Json& sides = listOf(match, "Match node", "entries");
        const FieldPath sidesPath("Match node", "entries");
        // The list may hold fewer than two sides; a side it lacks is treated like an empty place.
        // Sides beyond the second are not looked at.
        const SideIds left = !sides.empty() ? sideIds(sides[0], sidesPath.at(0)) : std::nullopt;
        const SideIds right = sides.size() > 1 ? sideIds(sides[1], sidesPath.at(1)) : std::nullopt;

        // The match, entry and court nodes are copied into the record, so the result does not
        // depend on the tree once it is returned.
        record.match = match;
        record.leftEntry = entriesOf(left);
        record.rightEntry = entriesOf(right);
        record.leftHasReannouncement = isReannounced(id, left);
        record.rightHasReannouncement = isReannounced(id, right);
        // Looked up with find rather than [], which would add an empty list for each match without
        // a court.
        const auto courts = courtsByMatch_.find(id);
        if (courts != courtsByMatch_.end()) record.courts = courts->second;
        record.startTime = reader.getOptional<std::string>("startTime");
        // A stage shared by several disciplines lists its matches under each; the last one is kept.
        records_.insert_or_assign(MatchId(id), std::move(record));
    }

    std::optional<std::vector<Json>> entriesOf(const SideIds& side) const {
        if (!side) return std::nullopt;
        std::vector<Json> found;
        for (const std::string& id : *side) {
            // An id without an entry node is passed over, so the result may be shorter than the
            // side, or empty.
            const auto entry = entries_.find(id);
            if (entry != entries_.end()) found.push_back(*entry->second);
        }
        return found;
    }

    // True when at least one entry called again for this match stands on the given side. An empty
    // side is ruled out first, because the search below dereferences it.
    bool isReannounced(const std::string& matchId, const SideIds& side) const {
        const auto called = reannouncedEntries_.find(matchId);
        if (!side || called == reannouncedEntries_.end()) return false;
        return std::any_of(called->second.begin(), called->second.end(), [&side](const std::string& entryId) {
            return std::find(side->begin(), side->end(), entryId) != side->end();
        });
    }

    const Json& tree_;
    std::unordered_map<std::string, const Json*> entries_;
    std::unordered_map<std::string, std::vector<std::string>> reannouncedEntries_;
    std::unordered_map<std::string, std::vector<Json>> courtsByMatch_;
    std::map<MatchId, PlayedMatchRecord> records_;
};

}  // namespace

std::map<MatchId, PlayedMatchRecord> toPlayedMatchRecords(const TournamentExportTree& tree) {
    return PlayedMatchCollector(tree).collect();
}

}  // namespace qor
