// The first draw of a bracket group, seeded from its own standings.
#include <cstdint>
#include <variant>

#include "competition/lifecycle/GroupManager.h"
#include "competition/seeding/SeedingService.h"
#include "engine/errors/CoreErrors.h"

namespace qor {
namespace {

// Counts filled sides, not distinct entries: one full match plus one match with a single complete
// side gives 3.
std::int64_t seededEntryCount(const Seed& seed) {
    std::int64_t count = 0;
    for (const ModeMatch& match : seed) {
        for (const MatchSide& side : match) {
            if (isCompleteSide(side)) ++count;
        }
    }
    return count;
}

}  // namespace

void GroupManager::initializeElimination() {
    const GroupSetting group = setting();
    const ModeConfig& config = group.mode->getConfig();
    // Modes without seedOnGroupStart store no bracket here.
    if (!config.seedOnGroupStart) return;
    SeedRequest request;
    request.mode = std::string(group.mode->id());
    request.source.groupId = groupId_;
    request.createTeams = config.transientTeams;
    request.teamSeedingMode = config.transientTeams ? PairingStyle::Lhm : PairingStyle::FirstWithSecond;
    request.entrySeedingMode = EntrySeedingMode::Elimination;
    request.options = group.options;
    request.name = "Elimination";
    const SeedResult seeded =
        SeedingService(context_.reader, context_.draw.random, group.group.stageId).getSeed(request);
    if (config.pouleBracket) {
        // Checked before this method's first write, so a wrong size stores neither entries nor
        // rounds. Counts of 3 and 4 pass; 2 or 5 throws.
        const std::int64_t count = seededEntryCount(seeded.seed);
        if (count != 3 && count != 4) throw InvalidPouleSizeError(group.group.name.value_or("?"), count);
    }
    // Entries created by the seeding must be stored before initializeFromSeed assigns them to the
    // group by id.
    if (!seeded.newEntries.empty()) context_.writer.addEntries(seeded.newEntries);
    initializeFromSeed(seeded.seed);
}

}  // namespace qor
