#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "competition/lifecycle/StageManager.h"
#include "competition/seeding/GroupSeed.h"
#include "competition/seeding/SeedRequest.h"
#include "engine/json/Json.h"
#include "engine/persistence/ReplayOptions.h"
#include "engine/persistence/TransactionChain.h"
#include "engine/reader/ReaderOptions.h"
#include "engine/records/JsonFields.h"
#include "engine/records/MatchSideJson.h"

namespace qor {

// A group to create from a seed, as the stage forms send it.
template <>
struct JsonField<GroupSeed> {
    static GroupSeed read(const Json& value, const FieldPath& path);
};

}  // namespace qor

namespace qor::binding {

// How one argument of a bound call is read from its JSON value. Ids, texts,
// numbers, records and lists read as their record members do; the option
// records of the calls read here, an absent or null one as its defaults.
template <class T>
struct Argument {
    static T read(const Json& value, const FieldPath& path) { return JsonField<T>::read(value, path); }
};

template <>
struct Argument<std::size_t> {
    static std::size_t read(const Json& value, const FieldPath& path);
};

template <>
struct Argument<std::int64_t> {
    static std::int64_t read(const Json& value, const FieldPath& path);
};

#define QOR_OPTIONS_ARGUMENT(Options)                                     \
    template <>                                                           \
    struct Argument<Options> {                                            \
        static Options read(const Json& value, const FieldPath& path);   \
    }

QOR_OPTIONS_ARGUMENT(RunningDisciplinesOptions);
QOR_OPTIONS_ARGUMENT(RunningStagesOptions);
QOR_OPTIONS_ARGUMENT(NextMatchesOptions);
QOR_OPTIONS_ARGUMENT(CourtMatchesOptions);
QOR_OPTIONS_ARGUMENT(EntryMatchesOptions);
QOR_OPTIONS_ARGUMENT(StandingsOptions);
QOR_OPTIONS_ARGUMENT(StageStandingsFilter);
QOR_OPTIONS_ARGUMENT(ReplayOptions);
QOR_OPTIONS_ARGUMENT(ChainValidationOptions);
QOR_OPTIONS_ARGUMENT(StageStartOptions);
QOR_OPTIONS_ARGUMENT(SeedRequest);

#undef QOR_OPTIONS_ARGUMENT

// Argument `index` of the list; a missing one reads as null.
template <class T>
T argumentAt(const Json& arguments, std::size_t index, const std::string& call) {
    static const Json missing;
    const Json& value = index < arguments.size() ? arguments[index] : missing;
    return Argument<std::remove_cvref_t<T>>::read(value, FieldPath(call, "arguments").at(index));
}

}  // namespace qor::binding
