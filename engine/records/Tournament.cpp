/*
 * Reads and writes tournament records, creates new ones, and gives typed access to their options.
 * The options are kept as one JSON value rather than as struct members, so each accessor looks up
 * its key when called. fromJson runs the accessors once, so that a wrongly typed option is found
 * at reading time and not at first use. The values in defaults() and the accessor fallbacks are
 * stated in two places and must change together.
 */
#include "engine/records/Tournament.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// Given to FieldReader as the record name for the options.
constexpr const char* kOptionsRecord = "TournamentOptions";

// None means the key has no value, and the caller chooses the fallback. A reader is built for each
// call, so nothing is cached and a change to values shows at the next read.
template <class T>
std::optional<T> optionValue(const Json& values, std::string_view key) {
    return FieldReader(values, kOptionsRecord).getOptional<T>(key);
}

// A stored false is a value and wins over a true fallback; only a none result takes the fallback.
bool flag(const Json& values, std::string_view key, bool fallback) {
    return optionValue<bool>(values, key).value_or(fallback);
}

std::string text(const Json& values, std::string_view key, const std::string& fallback) {
    return optionValue<std::string>(values, key).value_or(fallback);
}

// The keys are the stored spelling, wizzard included. The options take a single entry here, as
// their own keys are handled by TournamentOptions.
constexpr auto kTournamentFields =
    std::make_tuple(field("_id", &Tournament::id), field("code", &Tournament::code), field("sport", &Tournament::sport),
                    field("name", &Tournament::name), field("description", &Tournament::description),
                    field("startTime", &Tournament::startTime), field("endTime", &Tournament::endTime),
                    field("state", &Tournament::state), field("stateDetail", &Tournament::stateDetail),
                    field("entryFee", &Tournament::entryFee), field("entryFeeCurrency", &Tournament::entryFeeCurrency),
                    field("seriesId", &Tournament::seriesId), field("locationId", &Tournament::locationId),
                    field("ownerId", &Tournament::ownerId), field("adminIds", &Tournament::adminIds),
                    field("wizzard", &Tournament::wizzard), field("numTablesPlanned", &Tournament::numTablesPlanned),
                    field("options", &Tournament::options), field("createdAt", &Tournament::createdAt),
                    field("updatedAt", &Tournament::updatedAt));

}  // namespace

// Leaves out preRegistrationInfo and automaticallyOpenEntryFeeDialog, which therefore read as none
// on a new tournament.
TournamentOptions TournamentOptions::defaults() {
    return TournamentOptions{.values = {
                                 {"tvxAppEnabled", false},
                                 {"appCheckInAllowed", false},
                                 {"disableSingleDisciplineCheckInMode", false},
                                 {"shareOnResultPage", false},
                                 {"multiDisciplineTournament", false},
                                 {"matchAnnouncement", "automatic"},
                                 {"activeMatchSize", "normal"},
                                 {"longMatchIndicatorEnabled", true},
                                 {"longMatchIndicatorThreshold", 0},
                                 {"preRegistration", false},
                                 {"preRegistrationPublicWaitlist", false},
                             }};
}

TournamentOptions TournamentOptions::fromJson(const Json& json) {
    // The JSON is kept whole, so keys without an accessor stay in values. Defaults are not written
    // into it: an absent key stays absent and its accessor supplies the fallback.
    const TournamentOptions options{.values = json};
    // Reading every known key once checks its type.
    options.tvxAppEnabled();
    // An accessor added to the class needs a call in this list too, or a wrong type would surface
    // only when the option is used.
    options.appCheckInAllowed();
    options.disableSingleDisciplineCheckInMode();
    options.shareOnResultPage();
    options.multiDisciplineTournament();
    options.matchAnnouncement();
    options.activeMatchSize();
    options.longMatchIndicatorEnabled();
    options.longMatchIndicatorThreshold();
    options.preRegistration();
    options.preRegistrationInfo();
    options.preRegistrationPublicWaitlist();
    options.automaticallyOpenEntryFeeDialog();
    return options;
}

bool TournamentOptions::tvxAppEnabled() const {
    return flag(values, "tvxAppEnabled", false);
}
bool TournamentOptions::appCheckInAllowed() const {
    return flag(values, "appCheckInAllowed", false);
}
bool TournamentOptions::disableSingleDisciplineCheckInMode() const {
    return flag(values, "disableSingleDisciplineCheckInMode", false);
}
bool TournamentOptions::shareOnResultPage() const {
    return flag(values, "shareOnResultPage", false);
}
bool TournamentOptions::multiDisciplineTournament() const {
    return flag(values, "multiDisciplineTournament", false);
}
std::string TournamentOptions::matchAnnouncement() const {
    return text(values, "matchAnnouncement", "automatic");
}
std::string TournamentOptions::activeMatchSize() const {
    return text(values, "activeMatchSize", "normal");
}
// Unlike the other flags, this one is true when unset, as in defaults().
bool TournamentOptions::longMatchIndicatorEnabled() const {
    return flag(values, "longMatchIndicatorEnabled", true);
}
int TournamentOptions::longMatchIndicatorThreshold() const {
    return optionValue<int>(values, "longMatchIndicatorThreshold").value_or(0);
}
bool TournamentOptions::preRegistration() const {
    return flag(values, "preRegistration", false);
}
// No fallback is applied, so callers can tell an unset text from an empty one.
std::optional<std::string> TournamentOptions::preRegistrationInfo() const {
    return optionValue<std::string>(values, "preRegistrationInfo");
}
bool TournamentOptions::preRegistrationPublicWaitlist() const {
    return flag(values, "preRegistrationPublicWaitlist", false);
}
// Callers must handle three outcomes: true, false, and none when the option is unset.
std::optional<bool> TournamentOptions::automaticallyOpenEntryFeeDialog() const {
    return optionValue<bool>(values, "automaticallyOpenEntryFeeDialog");
}

// One time fills start, end, creation and update, so the four are equal at first. Only a table
// count of 0 is replaced: 0 gives 1, while 4 stays 4. Members not listed, such as name and code,
// keep their initial values.
Tournament Tournament::create(TournamentId id, std::string sport, const std::string& nowIso, int numTablesPlanned) {
    return Tournament{
        .id = std::move(id),
        .sport = std::move(sport),
        .startTime = nowIso,
        .endTime = nowIso,
        .numTablesPlanned = numTablesPlanned == 0 ? 1 : numTablesPlanned,
        .options = TournamentOptions::defaults(),
        .createdAt = nowIso,
        .updatedAt = nowIso,
    };
}

Tournament Tournament::fromJson(const Json& json) {
    return readRecord<Tournament>(json, "Tournament", kTournamentFields);
}

Json Tournament::toJson() const {
    return writeRecord(*this, kTournamentFields);
}

}  // namespace qor
