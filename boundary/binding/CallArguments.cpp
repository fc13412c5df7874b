/*
 * Reads the arguments of bound calls from JSON into the engine's option structs, seed requests and
 * group seeds. An option struct starts with its own defaults, and OptionReader then overwrites the
 * members the caller gave, so the default values live in the structs and not here. Whole numbers
 * pass through one shared check that also takes floats without a fraction. Bad input is reported
 * through a FieldPath that names the place.
 */
#include "boundary/binding/CallArguments.h"

#include <cmath>
#include <limits>

namespace qor::binding {

namespace {

// The members of an option record; null or absent is the defaults.
class OptionReader {
public:
    // For null, members_ stays empty and the read calls leave their targets alone; anything else
    // must be a record.
    OptionReader(const Json& value, const FieldPath& path) {
        if (!value.is_null()) {
            requireRecord(value, path);
            members_.emplace(value, "options");
        }
    }

    // Without a value under the key the member keeps what it held, which is the struct's default.
    template <class T>
    void read(const char* key, T& member) const {
        if (!members_) return;
        if (auto given = members_->getOptional<T>(key)) member = *given;
    }

    // Chosen for optional members, being the more specialised overload. Unlike the one above it
    // assigns even an empty result, so in a given record an absent key clears the member.
    template <class T>
    void read(const char* key, std::optional<T>& member) const {
        if (members_) member = members_->getOptional<T>(key);
    }

private:
    std::optional<FieldReader> members_;
};

// With lowest 0, both 7 and 7.0 give 7, while 7.5, -1 and the text "7" fail. A number below lowest
// falls through to the failure at the end, which has to throw because no return follows it.
std::int64_t wholeNumber(const Json& value, const FieldPath& path, std::int64_t lowest) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= lowest) return number;
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // The limit is 2 to the power 53, from which doubles can no longer tell neighbouring whole
        // numbers apart. It also keeps the cast within the range of std::int64_t.
        if (std::isfinite(number) && std::floor(number) == number && number >= static_cast<double>(lowest) &&
            std::fabs(number) < 9007199254740992.0)
            return static_cast<std::int64_t>(number);
    }
    path.fail(lowest == 0 ? "must be a whole number from 0 on" : "must be a whole number");
}

}  // namespace

std::size_t Argument<std::size_t>::read(const Json& value, const FieldPath& path) {
    const std::int64_t number = wholeNumber(value, path, 0);
    // Matters where std::size_t has 32 bits: 5000000000 passes the whole number check but lies
    // above 4294967295. With 64 bits the test cannot fail.
    if (static_cast<std::uint64_t>(number) > std::numeric_limits<std::size_t>::max()) path.fail("is too large");
    return static_cast<std::size_t>(number);
}

std::int64_t Argument<std::int64_t>::read(const Json& value, const FieldPath& path) {
    // The lowest possible bound lets negative numbers through.
    return wholeNumber(value, path, std::numeric_limits<std::int64_t>::min());
}

RunningDisciplinesOptions Argument<RunningDisciplinesOptions>::read(const Json& value, const FieldPath& path) {
    RunningDisciplinesOptions options;
    OptionReader(value, path).read("excludeFinished", options.excludeFinished);
    return options;
}

RunningStagesOptions Argument<RunningStagesOptions>::read(const Json& value, const FieldPath& path) {
    RunningStagesOptions options;
    const OptionReader reader(value, path);
    reader.read("includePlanned", options.includePlanned);
    reader.read("excludeFinishedDisciplines", options.excludeFinishedDisciplines);
    reader.read("finishedDisciplinesLast", options.finishedDisciplinesLast);
    return options;
}

NextMatchesOptions Argument<NextMatchesOptions>::read(const Json& value, const FieldPath& path) {
    NextMatchesOptions options;
    const OptionReader reader(value, path);
    reader.read("includePlanned", options.includePlanned);
    // The tests run in this order because value may still be null here, which the reader accepts.
    // The limit goes through the whole number check, so 10.0 counts as 10 while -1 and 2.5 are
    // refused; a null limit keeps the default.
    if (value.is_object() && value.contains("limit") && !value["limit"].is_null())
        options.limit = Argument<std::size_t>::read(value["limit"], FieldPath("options", "limit"));
    return options;
}

CourtMatchesOptions Argument<CourtMatchesOptions>::read(const Json& value, const FieldPath& path) {
    CourtMatchesOptions options;
    OptionReader(value, path).read("includeBlocked", options.includeBlocked);
    return options;
}

EntryMatchesOptions Argument<EntryMatchesOptions>::read(const Json& value, const FieldPath& path) {
    EntryMatchesOptions options;
    std::optional<std::string> side;
    // Read as text first and then matched exactly, so "Left" is refused. Without a text none of
    // the branches applies and the default stays.
    OptionReader(value, path).read("normalizeEntries", side);
    if (side == "left") {
        options.normalizeEntries = NormalizedSide::Left;
    } else if (side == "right") {
        options.normalizeEntries = NormalizedSide::Right;
    } else if (side) {
        FieldPath("options", "normalizeEntries").fail("must be one of left, right");
    }
    return options;
}

StandingsOptions Argument<StandingsOptions>::read(const Json& value, const FieldPath& path) {
    StandingsOptions options;
    const OptionReader reader(value, path);
    reader.read("includeDeactivated", options.includeDeactivated);
    reader.read("includePaused", options.includePaused);
    return options;
}

// Also reads the "source" member of a SeedRequest.
StageStandingsFilter Argument<StageStandingsFilter>::read(const Json& value, const FieldPath& path) {
    StageStandingsFilter filter;
    const OptionReader reader(value, path);
    reader.read("disciplineId", filter.disciplineId);
    reader.read("groupId", filter.groupId);
    return filter;
}

ReplayOptions Argument<ReplayOptions>::read(const Json& value, const FieldPath& path) {
    ReplayOptions options;
    const OptionReader reader(value, path);
    reader.read("force", options.force);
    reader.read("emit", options.emit);
    return options;
}

ChainValidationOptions Argument<ChainValidationOptions>::read(const Json& value, const FieldPath& path) {
    ChainValidationOptions options;
    OptionReader(value, path).read("fullChain", options.fullChain);
    return options;
}

StageStartOptions Argument<StageStartOptions>::read(const Json& value, const FieldPath& path) {
    StageStartOptions options;
    const OptionReader reader(value, path);
    reader.read("skipGroupCreation", options.skipGroupCreation);
    reader.read("force", options.force);
    return options;
}

SeedRequest Argument<SeedRequest>::read(const Json& value, const FieldPath& path) {
    // Checked here because OptionReader would let null pass as a request made of defaults.
    requireRecord(value, path);
    SeedRequest request;
    const OptionReader reader(value, path);
    reader.read("mode", request.mode);
    reader.read("name", request.name);
    reader.read("fromPlace", request.fromPlace);
    reader.read("toPlace", request.toPlace);
    reader.read("createTeams", request.createTeams);
    reader.read("teamSeedingMode", request.teamSeedingMode);
    reader.read("entrySeedingMode", request.entrySeedingMode);
    // The two nested records treat null differently: a null source becomes a filter with its
    // default members, while null options are skipped and leave the request's own.
    if (value.contains("source")) request.source = Argument<StageStandingsFilter>::read(value["source"], path);
    if (value.contains("options") && !value["options"].is_null()) request.options = StageOptions::fromJson(value["options"]);
    return request;
}

}  // namespace qor::binding

namespace qor {

GroupSeed JsonField<GroupSeed>::read(const Json& value, const FieldPath& path) {
    requireRecord(value, path);
    const FieldReader reader(value, "GroupSeed");
    GroupSeed seed;
    seed.name = reader.get<std::string>("name");
    seed.tournamentMode = reader.get<std::string>("tournamentMode");
    // Left-out options are parsed from an empty object, so StageOptions::fromJson decides the
    // defaults. Left-out new entries become an empty list, whereas name, mode and seed have no
    // fallback.
    seed.options = StageOptions::fromJson(reader.getOptional<Json>("options").value_or(Json::object()));
    seed.seed = reader.get<Seed>("seed");
    seed.newEntries = reader.getOptional<std::vector<Entry>>("newEntries").value_or(std::vector<Entry>{});
    return seed;
}

}  // namespace qor
