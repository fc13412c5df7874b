/*
 * Answers two seeding questions asked by name with a JSON argument list. Each call checks the
 * list, builds a short-lived SeedingService for the stage given first, and passes that service the
 * second argument. Only the table outlives a call, so the reader and random source come from the
 * caller's SeedingSource every time.
 */
#include "boundary/binding/SeedingCalls.h"

#include "competition/seeding/SeedingService.h"

namespace qor::binding {

const CallTable<SeedingSource>& seedingCalls() {
    static const CallTable<SeedingSource> calls{
        // (source stage id, filter): whether every poule of the stage holds its final places.
        {"poulesFinished", custom<SeedingSource>([](SeedingSource& source, const Json& arguments) {
             // Only the upper bound is checked here: a list of 0 or 1 items passes on to
             // argumentAt.
             if (!arguments.is_array() || arguments.size() > 2)
                 throw CallError("poulesFinished: takes a list of at most 2 arguments");
             const SeedingService seeding(source.reader, source.random,
                                          argumentAt<StageId>(arguments, 0, "poulesFinished"));
             return seeding.poulesFinished(argumentAt<StageStandingsFilter>(arguments, 1, "poulesFinished"));
         })},
        // (source stage id, request): {seed, newEntries, leftOut}; reads only, the page's random source draws teams.
        {"getSeed", custom<SeedingSource>([](SeedingSource& source, const Json& arguments) {
             if (!arguments.is_array() || arguments.size() > 2)
                 throw CallError("getSeed: takes a list of at most 2 arguments");
             const SeedingService seeding(source.reader, source.random, argumentAt<StageId>(arguments, 0, "getSeed"));
             const SeedResult result = seeding.getSeed(argumentAt<SeedRequest>(arguments, 1, "getSeed"));
             // Written field by field, so a new SeedResult field reaches callers only once it is
             // added here.
             return Json{{"seed", JsonField<Seed>::write(result.seed)},
                         {"newEntries", JsonField<std::vector<Entry>>::write(result.newEntries)},
                         {"leftOut", JsonField<std::vector<EntryId>>::write(result.leftOut)}};
         })},
    };
    return calls;
}

}  // namespace qor::binding
