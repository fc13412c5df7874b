#pragma once

#include <exception>
#include <string>

#include "boundary/importing/TournamentImporter.h"
#include "engine/json/Json.h"
#include "engine/lock/ResourceLock.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor::testing {

// An importer on virtual time with the page's shared lock.
struct ImportTestBed {
    FakeScheduler scheduler;
    LoggerFactoryScope logs{scheduler};
    SequenceRandomSource random{countingBytes()};
    ResourceLock lock{scheduler};
    TournamentImporter importer{scheduler, random, lock, &scheduler};

    ImportedTournament imported(const Json& tree) { return await(scheduler, importer.import(tree)); }

    // The message of the import's failure; "" when it succeeds.
    std::string failureOf(const Json& tree) {
        try {
            static_cast<void>(imported(tree));
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }
};

// The value with the member at the JSON pointer set (or, for a null
// replacement with `remove`, taken out).
inline Json mutated(Json value, const std::string& pointer, const Json& replacement, bool remove = false) {
    const Json::json_pointer at(pointer);
    if (remove) {
        value.at(at.parent_pointer()).erase(at.back());
    } else {
        value[at] = replacement;
    }
    return value;
}

}  // namespace qor::testing
