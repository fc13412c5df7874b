/*
 * Maps call names to small handlers that read what they need from the JSON arguments, call into
 * the engine and hand the result back to be answered. Two ways of reading stand side by side: arg
 * asks for a definite type, while the shown readers take whatever a result box may hold and turn
 * unusable parts into missing scores. The handlers hold no state of their own; they reach shared
 * services through PageServices, and where an engine function changes a list in place it works on
 * a local copy that becomes the answer. The legacy import answers later, through then.
 */
#include "boundary/binding/HelperCalls.h"

#include <cstdint>
#include <memory>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "boundary/importing/LegacyTournamentConverter.h"
#include "boundary/importing/TournamentImporter.h"
#include "competition/elimination/DoubleEliminationBracket.h"
#include "competition/helpers/SideKeys.h"
#include "competition/options/DefaultStageOptions.h"
#include "competition/poules/PouleCount.h"
#include "competition/poules/PouleLayout.h"
#include "competition/results/EncounterInputState.h"
#include "competition/results/MatchPoints.h"
#include "competition/results/PadEncounters.h"
#include "competition/results/ResultValidation.h"
#include "competition/results/Scores.h"
#include "competition/seeding/GroupFiller.h"
#include "competition/standings/StandingsColumns.h"
#include "competition/standings/StandingsSort.h"
#include "engine/errors/ErrorMessage.h"
#include "engine/hash/HashUtil.h"
#include "engine/ids/Ids.h"
#include "engine/log/LoggerFactory.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/names/LowerCase.h"
#include "engine/names/SplitPersonName.h"
#include "engine/names/ToSlug.h"
#include "engine/persistence/TransactionChain.h"
#include "engine/reader/Interleave.h"

namespace qor::binding {

namespace {

// T decides what the JSON is read as, so each entry states its argument types where it uses them.
// The name is the call's own name, typed by hand at every use; keep it equal to the table key.
template <class T>
T arg(const Json& arguments, std::size_t index, const char* name) {
    return argumentAt<T>(arguments, index, name);
}

// A score as a result box may be given it: anything but a whole number is missing.
std::optional<int> shownScore(const Json& value) {
    // The unsigned test has to come first, because is_number_integer is true for unsigned numbers
    // too. A huge unsigned value read as int64 could turn negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // Compared as 64-bit values before the cast, so the cast cannot overflow: 11 gives 11,
        // while 3000000000 exceeds 2147483647 and counts as missing.
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        // Negative numbers parsed from text arrive here: -5 stays -5, and -3000000000 lies below
        // the int minimum and falls through to missing.
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min()) return static_cast<int>(number);
    }
    // Reached by null, texts, booleans and numbers out of range, and also by 3.0, which the JSON
    // library holds as a floating-point number.
    return std::nullopt;
}

// Encounters as a result box may be given them: what is no list counts as empty, a set that is no pair as unscored.
std::vector<EncounterResult> shownEncounters(const Json& value) {
    std::vector<EncounterResult> encounters;
    if (!value.is_array()) return encounters;
    for (const Json& encounter : value) {
        // The encounter is added before its shape is checked, so one that is no list still keeps
        // its place. [[[11,5]], null] gives two encounters, the second without sets, and later
        // ones do not shift.
        EncounterResult& sets = encounters.emplace_back();
        if (!encounter.is_array()) continue;
        for (const Json& set : encounter) {
            // Exactly two values are needed: [11,5,3] leaves both sides missing instead of taking
            // the first two.
            const bool pair = set.is_array() && set.size() == 2;
            // Each side is read on its own, so [11,"x"] keeps 11 for the first side and leaves
            // only the second missing.
            sets.push_back({pair ? shownScore(set[0]) : std::nullopt, pair ? shownScore(set[1]) : std::nullopt});
        }
    }
    return encounters;
}

// The encounters argument at index as a result box may be given it.
std::vector<EncounterResult> encountersAt(const Json& arguments, std::size_t index) {
    // The list and index tests come before the access, since indexing a const JSON list past its
    // end is undefined. A left-out argument becomes null and so an empty list.
    return shownEncounters(arguments.is_array() && index < arguments.size() ? arguments[index] : Json());
}

// One encounter's sets at index, read the same way.
EncounterResult setsAt(const Json& arguments, std::size_t index) {
    // Wrapping the argument in a list of one makes shownEncounters return exactly one encounter,
    // so front() always has an element, even for a missing argument. [[11,5],[9,11]] becomes one
    // encounter of two sets. Returning by value copies it out before the temporary list is gone.
    return shownEncounters(Json::array({arguments.is_array() && index < arguments.size() ? arguments[index] : Json()}))
        .front();
}

// The columns of a stage's table: mode, stage options and stored columns.
template <class Columns>
std::vector<StandingsColumnInfo> stageColumns(const Json& arguments, const char* name, Columns columns) {
    // The parameter columns is a function taking mode, options and stored columns in this order.
    // That lets getSelectedColumns and listAllColumns share the reading and differ only in the
    // function passed.
    const auto mode = arg<std::string>(arguments, 0, name);
    const StageOptions options = StageOptions::fromJson(arg<Json>(arguments, 1, name));
    return columns(mode, options, arg<std::vector<StandingsColumn>>(arguments, 2, name));
}

// A mode's static flags as the setup pages read them; an unknown mode fails with the engine's own error.
Json modeConfigJson(const ModeConfig& config) {
    // Starts as a list, so a mode without entry types answers [] and not null.
    Json entryTypes = Json::array();
    for (const EntryType type : config.supportedEntryTypes) entryTypes.push_back(toString(type));
    // The flags are copied by hand under their field names. A flag added to ModeConfig reaches the
    // web side only once it has a line here, and renaming a key changes the answer.
    return Json{{"supportedEntryTypes", entryTypes},
                {"drawAllowed", config.drawAllowed},
                {"removeLastRoundAllowed", config.removeLastRoundAllowed},
                {"fixedRoundLength", config.fixedRoundLength},
                {"elimination", config.elimination},
                {"extraThirdPlaceMatch", config.extraThirdPlaceMatch},
                {"groupsSupported", config.groupsSupported},
                {"seedOnGroupStart", config.seedOnGroupStart},
                {"autoManagedRounds", config.autoManagedRounds},
                {"transientTeams", config.transientTeams},
                {"supportsByeRating", config.supportsByeRating},
                {"supportsRandomizeEntries", config.supportsRandomizeEntries},
                {"requiresSeedingOrder", config.requiresSeedingOrder},
                {"reverseRoundOrder", config.reverseRoundOrder},
                {"supportsLateCheckIn", config.supportsLateCheckIn},
                {"supportsPreDraw", config.supportsPreDraw},
                {"userDefinedPreDraw", config.userDefinedPreDraw},
                {"supportsDynamicEntryCount", config.supportsDynamicEntryCount},
                {"pouleBracket", config.pouleBracket},
                {"bucketCategories", config.bucketCategories},
                {"supportsPairingStyle", config.supportsPairingStyle}};
}

}  // namespace

const CallTable<PageServices>& helperCalls() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The lambdas capture nothing of this function; the import's inner one keeps what
    // it needs itself.
    static const CallTable<PageServices> calls{
        {"createId", custom<PageServices>([](PageServices& page, const Json&) { return createId(page.random); })},
        {"randomId", custom<PageServices>([](PageServices& page, const Json& arguments) {
             // randomIdGenerator returns a generator, and the trailing parentheses run it once.
             // Each call makes a new generator over the page's random source.
             return randomIdGenerator(page.random, arg<std::string>(arguments, 0, "randomId"),
                                      arg<std::size_t>(arguments, 1, "randomId"))();
         })},
        {"hashObject", custom<PageServices>([](PageServices&, const Json& arguments) {
             return HashUtil::hashObject(arg<Json>(arguments, 0, "hashObject"));
         })},
        {"assignHash", custom<PageServices>([](PageServices&, const Json& arguments) {
             // A local copy is handed over, because the arguments are const; the caller sees the
             // outcome only through the answer.
             Json record = arg<Json>(arguments, 0, "assignHash");
             return HashUtil::assignHash(record);
         })},
        {"hashString", custom<PageServices>([](PageServices&, const Json& arguments) {
             return HashUtil::hashString(arg<std::string>(arguments, 0, "hashString"));
         })},
        {"entryKey", custom<PageServices>([](PageServices&, const Json& arguments) {
             return entryKey(arg<MatchSide>(arguments, 0, "entryKey"));
         })},
        {"splitPersonName", custom<PageServices>([](PageServices&, const Json& arguments) {
             const PersonName name = splitPersonName(arg<std::string>(arguments, 0, "splitPersonName"));
             return Json{{"firstName", name.firstName}, {"lastName", name.lastName}};
         })},
        {"toLowerCase", custom<PageServices>([](PageServices&, const Json& arguments) {
             // The temporary string lives until the whole expression is done, so the view is valid
             // during the call. Keeping the view in a local of its own would leave it dangling.
             return text::toLowerCase(std::string_view(arg<std::string>(arguments, 0, "toLowerCase")));
         })},
        {"toSlug", custom<PageServices>([](PageServices&, const Json& arguments) {
             return toSlug(arg<std::string>(arguments, 0, "toSlug"));
         })},
        {"errorToMessage", custom<PageServices>([](PageServices&, const Json& arguments) {
             // A call without arguments is turned into the message for null; otherwise the first
             // argument is passed on in whatever shape it has.
             return errorToMessage(arguments.empty() ? Json() : arguments[0]);
         })},
        // Answers the validation and the list in the order it was checked in.
        {"validateTransactionChain", custom<PageServices>([](PageServices&, const Json& arguments) {
             auto transactions = arg<std::vector<Transaction>>(arguments, 0, "validateTransactionChain");
             const auto options = arg<ChainValidationOptions>(arguments, 1, "validateTransactionChain");
             // Validation must finish before the list is written out below, because the answer
             // shows the order it leaves in transactions.
             const TransactionChainValidation validation = validateTransactionChain(transactions, options);
             return Json{{"validation", validation.toJson()}, {"transactions", toStreamJson(transactions)}};
         })},
        // A new stage's options from a sport's partial record: its flat encounter fields make the one encounter.
        {"completeStageOptions", custom<PageServices>([](PageServices&, const Json& arguments) {
             // The record goes in as raw JSON, not through StageOptions::fromJson, because it is
             // still partial; only the completed options are written back.
             return defaultStageOptions(arg<Json>(arguments, 0, "completeStageOptions")).toJson();
         })},
        {"getAvailableColumns", custom<PageServices>([](PageServices&, const Json& arguments) {
             const auto mode = arg<std::string>(arguments, 0, "getAvailableColumns");
             const StageOptions options = StageOptions::fromJson(arg<Json>(arguments, 1, "getAvailableColumns"));
             return getAvailableColumns(mode, options);
         })},
        {"getSelectedColumns", custom<PageServices>([](PageServices&, const Json& arguments) {
             return stageColumns(arguments, "getSelectedColumns", getSelectedColumns);
         })},
        {"listAllColumns", custom<PageServices>([](PageServices&, const Json& arguments) {
             return stageColumns(arguments, "listAllColumns", listAllColumns);
         })},
        // Answers the rows in their new order.
        {"sortStandings", custom<PageServices>([](PageServices&, const Json& arguments) {
             auto rows = arg<std::vector<StandingsRow>>(arguments, 0, "sortStandings");
             const auto config = arg<StandingsConfig>(arguments, 1, "sortStandings");
             // Sorts the local rows in place, which is why rows, and not a result of this call, is
             // the answer.
             sortStandings(rows, config, arg<std::vector<StandingsColumnInfo>>(arguments, 2, "sortStandings"));
             return rows;
         })},
        // A double elimination's stored round ids split into its winner and
        // loser levels; the winner bracket's unused third-place level is null.
        {"roundsToBrackets", custom<PageServices>([](PageServices&, const Json& arguments) {
             // The ids are wrapped as JSON values because a level may have no round: JSON can hold
             // null there, a plain string could not.
             std::vector<Json> rounds;
             for (const std::string& id : arg<std::vector<std::string>>(arguments, 0, "roundsToBrackets"))
                 rounds.emplace_back(id);
             const DoubleBracket<Json> brackets = DoubleEliminationBracket::roundsToBrackets(rounds);
             return Json{{"winnerBracket", brackets.winnerBracket}, {"loserBracket", brackets.loserBracket}};
         })},
        {"toDisplayName", custom<PageServices>([](PageServices&, const Json& arguments) {
             return LoggerFactory::toDisplayName(arg<std::string>(arguments, 0, "toDisplayName"));
         })},
        {"setLogLevel", custom<PageServices>([](PageServices&, const Json& arguments) {
             return LoggerFactory::setLogLevel(arg<std::string>(arguments, 0, "setLogLevel"));
         })},
        {"setProduction", custom<PageServices>([](PageServices&, const Json& arguments) {
             LoggerFactory::setProduction(arg<bool>(arguments, 0, "setProduction"));
         })},
        {"modeConfig", custom<PageServices>([](PageServices&, const Json& arguments) {
             return modeConfigJson(modeConfig(arg<std::string>(arguments, 0, "modeConfig")));
         })},
        {"modeCategory", custom<PageServices>([](PageServices&, const Json& arguments) {
             return toString(modeCategory(arg<std::string>(arguments, 0, "modeCategory")));
         })},
        // A tournament document of the previous program generation as one finished tournament: its name and
        // its one transaction IMPORT_TOURNAMENT, answered once the import has run.
        {"importLegacyDocument", custom<PageServices>([](PageServices& page, const Json& arguments) {
             const TournamentExportTree tree = LegacyTournamentConverter::convert(
                 arg<Json>(arguments, 0, "importLegacyDocument"), {{"state", "finished"}});
             // The import finishes after this handler has returned. The callback below captures
             // the shared pointer, which keeps the importer alive until then.
             auto importer = std::make_shared<TournamentImporter>(page.scheduler, page.random, page.lock);
             // The key is tested first, since reading a missing key of a const JSON object is
             // undefined. A tree without a name gives an empty text.
             const Json name = tree.contains("name") ? tree["name"] : Json("");
             // The name is captured by value, as tree is a local that is gone when the callback
             // runs. The callback's front() relies on the import giving at least one transaction.
             return importer->import(tree).then([importer, name](const ImportedTournament& imported) {
                 return Json{{"name", name}, {"transaction", toStreamJson(imported.transactions.front())}};
             });
         })},
        {"matchPoints", custom<PageServices>([](PageServices&, const Json& arguments) {
             // A static null lets encounters refer either to the argument or to this value,
             // without copying a possibly long result.
             static const Json none;
             const Json& encounters = arguments.is_array() && !arguments.empty() ? arguments[0] : none;
             // The type has two levels of missing: no points at all, or points with one side's
             // value absent. Naming it in full selects the matching writer.
             return JsonField<std::optional<std::array<std::optional<int>, 2>>>::write(
                 shownMatchPoints(shownEncounters(encounters)));
         })},
        // Lists of values merged position by position, as a round list merges its rounds' matches.
        {"interleave", custom<PageServices>([](PageServices&, const Json& arguments) {
             const Json given = arguments.is_array() && !arguments.empty() ? arguments[0] : Json();
             // Unlike the result box readers, this call refuses a wrong shape, for the outer list
             // here and for each inner list below, so [[1], 2] fails as a whole.
             if (!given.is_array()) throw CallError("interleave: arguments[0] must be a list of lists");
             std::vector<std::vector<Json>> lists;
             for (const Json& list : given) {
                 if (!list.is_array()) throw CallError("interleave: arguments[0] must be a list of lists");
                 lists.emplace_back(list.begin(), list.end());
             }
             return interleave(lists);
         })},
        // The result dialog's rows: one set input per set a configuration plays.
        {"padEncounters", custom<PageServices>([](PageServices&, const Json& arguments) {
             const StageOptions options = StageOptions::fromJson(arg<Json>(arguments, 1, "padEncounters"));
             // The encounters are read leniently while the options go through arg, so a
             // half-filled dialog can still be padded as long as its options can be read.
             return JsonField<std::vector<EncounterResult>>::write(padEncounters(encountersAt(arguments, 0), options));
         })},
        // The encounter types a result is entered for; options without any play the default one.
        {"matchConfigurations", custom<PageServices>([](PageServices&, const Json& arguments) {
             Json configurations = Json::array();
             for (const MatchConfiguration& configuration :
                  matchConfigurationsOf(StageOptions::fromJson(arg<Json>(arguments, 0, "matchConfigurations"))))
                 configurations.push_back(configuration.toJson());
             return configurations;
         })},
        // 1: a set is still needed; -1: the last set is one too many; 0: the sets fit.
        {"encounterInputState", custom<PageServices>([](PageServices&, const Json& arguments) {
             const MatchConfiguration configuration =
                 MatchConfiguration::fromJson(arg<Json>(arguments, 1, "encounterInputState"));
             // The enum's numeric values are themselves the answer, so renumbering the enum would
             // change what the web side receives.
             return static_cast<int>(encounterInputState(setsAt(arguments, 0), configuration));
         })},
        {"isValidResult", custom<PageServices>([](PageServices&, const Json& arguments) {
             const bool strict = arg<bool>(arguments, 1, "isValidResult");
             const StageOptions options = StageOptions::fromJson(arg<Json>(arguments, 2, "isValidResult"));
             // Only the result is read leniently; strict and the options are read with a definite
             // type first.
             return isValidResult(encountersAt(arguments, 0), strict, options);
         })},
        {"isValidPouleCount", custom<PageServices>([](PageServices&, const Json& arguments) {
             // Read as a signed number, so a negative count can reach the check;
             // calculatePouleSizes takes an unsigned one.
             return isValidPouleCount(arg<std::int64_t>(arguments, 0, "isValidPouleCount"));
         })},
        {"calculatePouleSizes", custom<PageServices>([](PageServices&, const Json& arguments) {
             return PouleLayout::calculatePouleSizes(arg<std::size_t>(arguments, 0, "calculatePouleSizes"));
         })},
        // Items of any kind in rank order; an impossible count fails with the engine's own error.
        {"snakeDistribution", custom<PageServices>([](PageServices&, const Json& arguments) {
             const Json given = arguments.is_array() && !arguments.empty() ? arguments[0] : Json();
             if (!given.is_array()) throw CallError("snakeDistribution: arguments[0] must be a list");
             return PouleLayout::snakeDistribution(std::vector<Json>(given.begin(), given.end()));
         })},
        {"pouleName", custom<PageServices>([](PageServices&, const Json& arguments) {
             return PouleLayout::pouleName(arg<std::size_t>(arguments, 0, "pouleName"));
         })},
        {"createPouleSeed", custom<PageServices>([](PageServices&, const Json& arguments) {
             return JsonField<Seed>::write(
                 PouleLayout::createPouleSeed(arg<std::vector<EntryId>>(arguments, 0, "createPouleSeed")));
         })},
        // (items, groups, consume): {items, groups}, the groups filled, the items left when consumed.
        {"addOrderedTeamsToGroups", custom<PageServices>([](PageServices&, const Json& arguments) {
             auto items = arg<std::vector<EntryId>>(arguments, 0, "addOrderedTeamsToGroups");
             auto groups = arg<GroupMembers>(arguments, 1, "addOrderedTeamsToGroups");
             // Both lists are locals filled or shortened in place, so the answer has to be built
             // after this call. The flag consume decides whether items is used up.
             GroupFiller::addOrderedTeamsToGroups(items, groups, arg<bool>(arguments, 2, "addOrderedTeamsToGroups"));
             return Json{{"items", toStreamJson(items)}, {"groups", toStreamJson(groups)}};
         })},
        // The page's random source decides.
        {"shuffleGroups", custom<PageServices>([](PageServices& page, const Json& arguments) {
             auto groups = arg<GroupMembers>(arguments, 0, "shuffleGroups");
             // Shuffles the local copy in place and draws from the random source the whole page
             // shares, so it affects which values later draws get.
             GroupFiller::shuffleGroups(groups, page.random);
             return groups;
         })},
    };
    return calls;
}

}  // namespace qor::binding
