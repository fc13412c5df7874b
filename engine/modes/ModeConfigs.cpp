/*
 * Keeps one table of modes and answers questions about a mode from it. describedModes() builds the
 * table on first use, modeConfig() searches it by id, and modeCategory() and isEliminationMode()
 * read the flags of the row it finds. Callers get references into the table, which is const and
 * stays in place once built.
 */
#include "engine/modes/ModeConfigs.h"

#include <vector>

#include "engine/modes/ModeIds.h"
#include "engine/modes/UnknownModeError.h"

namespace qor {
namespace {

// One row of the table. The id is only a view, so the text behind it must live as long as the
// table does.
struct DescribedMode {
    std::string_view id;
    ModeConfig config;
};

// Adds the one entry type that standardEntryTypes() leaves out, giving five instead of four. The
// list is taken by value, so the caller's own list does not change.
std::vector<EntryType> withDrawnPartners(std::vector<EntryType> types) {
    types.push_back(EntryType::MonsterDyp);
    return types;
}

// Gives an object with the category id and an array of two buckets, the first bucket id before the
// second.
Json snakeDrawBucketCategory() {
    Json buckets = Json::array();
    for (const std::string_view bucketId : {snakeDrawBuckets::kFirstBucketId, snakeDrawBuckets::kSecondBucketId}) {
        buckets.push_back(Json{{"bucketId", bucketId}});
    }
    return Json{{"categoryId", snakeDrawBuckets::kCategoryId}, {"buckets", std::move(buckets)}};
}

const std::vector<DescribedMode>& describedModes() {
    // Built once, on the first call. The designators must follow the order in which ModeConfig
    // declares its members, or the table does not compile. A flag added to ModeConfig with a
    // default of false leaves the existing rows as they are until they name it.
    static const std::vector<DescribedMode> kModes{
        {modeIds::kSwiss,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .drawAllowed = true,
             .removeLastRoundAllowed = true,
             .supportsByeRating = true,
             .supportsRandomizeEntries = true,
             .reverseRoundOrder = true,
             .supportsLateCheckIn = true,
             .supportsPreDraw = true,
             .userDefinedPreDraw = true,
             .supportsPairingStyle = true,
         }},
        {modeIds::kRounds,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .drawAllowed = true,
             .removeLastRoundAllowed = true,
             .groupsSupported = true,
             .supportsByeRating = true,
             .supportsRandomizeEntries = true,
             .requiresSeedingOrder = true,
             .reverseRoundOrder = true,
         }},
        {modeIds::kRoundRobin,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .drawAllowed = true,
             .groupsSupported = true,
         }},
        {modeIds::kElimination,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .fixedRoundLength = true,
             .elimination = true,
             .extraThirdPlaceMatch = true,
             .seedOnGroupStart = true,
             .autoManagedRounds = true,
         }},
        {modeIds::kDoubleElimination,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .fixedRoundLength = true,
             .elimination = true,
             .seedOnGroupStart = true,
             .autoManagedRounds = true,
         }},
        {modeIds::kDirectPlayoffs,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .fixedRoundLength = true,
             .elimination = true,
             .seedOnGroupStart = true,
             .autoManagedRounds = true,
         }},
        {modeIds::kLordHaveMercy,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .fixedRoundLength = true,
             .elimination = true,
             .extraThirdPlaceMatch = true,
             .seedOnGroupStart = true,
             .autoManagedRounds = true,
             .transientTeams = true,
         }},
        {modeIds::kPoules,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .fixedRoundLength = true,
             .groupsSupported = true,
             .seedOnGroupStart = true,
             .autoManagedRounds = true,
             .requiresSeedingOrder = true,
             .pouleBracket = true,
         }},
        {modeIds::kSnakeDraw,
         {
             .supportedEntryTypes = standardEntryTypes(),
             .drawAllowed = true,
             .supportsByeRating = true,
             .supportsRandomizeEntries = true,
             .bucketCategories = {snakeDrawBucketCategory()},
         }},
        {modeIds::kMonsterDyp,
         {
             .supportedEntryTypes = {EntryType::MonsterDyp},
             .drawAllowed = true,
             .removeLastRoundAllowed = true,
             .supportsRandomizeEntries = true,
             .reverseRoundOrder = true,
             .supportsLateCheckIn = true,
             .supportsPreDraw = true,
             .userDefinedPreDraw = true,
             .supportsDynamicEntryCount = true,
         }},
        {modeIds::kLastOneStanding,
         {
             .supportedEntryTypes = withDrawnPartners(standardEntryTypes()),
             .removeLastRoundAllowed = true,
             .autoManagedRounds = true,
             .supportsRandomizeEntries = true,
             .reverseRoundOrder = true,
             .supportsLateCheckIn = true,
             .supportsPreDraw = true,
         }},
        {modeIds::kWhist,
         {
             .supportedEntryTypes = {EntryType::MonsterDyp},
             .drawAllowed = true,
             .supportsRandomizeEntries = true,
         }},
    };
    // Some flags go together in these rows: each one with elimination also sets fixedRoundLength,
    // seedOnGroupStart and autoManagedRounds and leaves drawAllowed false, and userDefinedPreDraw
    // appears only beside supportsPreDraw.
    return kModes;
}

}  // namespace

const ModeConfig& modeConfig(std::string_view modeId) {
    // Ids are compared exactly, and the first match wins, so a second row with the same id would
    // never be reached.
    for (const DescribedMode& mode : describedModes()) {
        if (mode.id == modeId) return mode.config;
    }
    // There is no default configuration: an unknown id throws, and the exception passes through
    // the two functions below.
    throw UnknownModeError(std::string(modeId));
}

// For example, kLordHaveMercy gives Elimination, kPoules gives Poules through pouleBracket, and
// kRounds, which sets neither flag, gives Qualifying.
ModeCategory modeCategory(std::string_view modeId) {
    return categoryOf(modeConfig(modeId));
}

bool isEliminationMode(const std::optional<std::string>& modeId) {
    // An absent or empty id counts as no elimination mode and must be caught before the lookup,
    // which dereferences the optional. An id that is present but unknown still throws.
    if (!modeId || modeId->empty()) return false;
    return modeConfig(*modeId).elimination;
}

}  // namespace qor
