#include "competition/modes/WhistMode.h"

#include "competition/whist/WhistService.h"

namespace qor {

// Schedules in which every two players partner exactly once exist only for n mod 4 in {0, 1}.
bool WhistMode::isCheckInValid(EntryType, const std::vector<EntryId>& entryIds) const {
    const std::size_t remainder = entryIds.size() % 4;
    return remainder == 0 || remainder == 1;
}

Promise<Schedule> WhistMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds, const Schedule&,
                                      const Winners&, const StageOptions&, EntryType, const BucketMeta&) const {
    return Promise<Schedule>::create(context.scheduler, [&entryIds](const Resolver<Schedule>& drawn) {
        drawn.resolve(WhistService::calculateWhist(entryIds));
    });
}

}  // namespace qor
