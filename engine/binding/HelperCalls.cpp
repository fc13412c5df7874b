/*
 * Publishes engine helpers that need no tournament as a table from name to call, each taking its
 * arguments as a JSON array. An entry reads its arguments by position, converts them to the
 * helper's types and returns the helper's answer, if it has one. Only the two id helpers use the
 * page's services, for its random source; the rest work on their arguments or on the logger's
 * settings. The logger entries change settings on LoggerFactory itself, not on the page passed in.
 */
#include "engine/binding/HelperCalls.h"

#include <string>
#include <vector>

#include "competition/helpers/SideKeys.h"
#include "competition/standings/StandingsColumns.h"
#include "engine/errors/ErrorMessage.h"
#include "engine/hash/HashUtil.h"
#include "engine/ids/Ids.h"
#include "engine/log/LoggerFactory.h"
#include "engine/names/SplitPersonName.h"
#include "engine/names/ToSlug.h"
#include "engine/persistence/TransactionChain.h"

namespace qor::binding {

namespace {

// Fetches one argument by its zero-based position. The name goes along to argumentAt and is typed
// by hand in every entry, so it must be changed together with the table key.
template <class T>
T arg(const Json& arguments, std::size_t index, const char* name) {
    return argumentAt<T>(arguments, index, name);
}

}  // namespace

const CallTable<PageServices>& helperCalls() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no rebuilding.
    static const CallTable<PageServices> calls{
        {"createId", custom<PageServices>([](PageServices& page, const Json&) { return createId(page.random); })},
        {"randomId", custom<PageServices>([](PageServices& page, const Json& arguments) {
             // randomIdGenerator returns a generator; the trailing call draws a single id from it
             // and the generator is then dropped.
             return randomIdGenerator(page.random, arg<std::string>(arguments, 0, "randomId"),
                                      arg<std::size_t>(arguments, 1, "randomId"))();
         })},
        {"hashObject", custom<PageServices>([](PageServices&, const Json& arguments) {
             return HashUtil::hashObject(arg<Json>(arguments, 0, "hashObject"));
         })},
        {"assignHash", custom<PageServices>([](PageServices&, const Json& arguments) {
             // The arguments are const, so the hash is assigned on a local copy and the caller
             // receives the result as the return value.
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
        {"toSlug", custom<PageServices>([](PageServices&, const Json& arguments) {
             return toSlug(arg<std::string>(arguments, 0, "toSlug"));
         })},
        {"errorToMessage", custom<PageServices>([](PageServices&, const Json& arguments) {
             // Reads the argument directly rather than through arg, so a call without arguments is
             // answered for a null value; indexing an empty const array would be undefined.
             return errorToMessage(arguments.empty() ? Json() : arguments[0]);
         })},
        // Answers the validation and the list in the order it was checked in.
        {"validateTransactionChain", custom<PageServices>([](PageServices&, const Json& arguments) {
             // Deliberately not const: the validation works on this list in place, and its
             // resulting order is part of the answer.
             auto transactions = arg<std::vector<Transaction>>(arguments, 0, "validateTransactionChain");
             const auto options = arg<ChainValidationOptions>(arguments, 1, "validateTransactionChain");
             const TransactionChainValidation validation = validateTransactionChain(transactions, options);
             // Must follow the validation, since the list is serialised as the validation left it.
             return Json{{"validation", validation.toJson()}, {"transactions", toStreamJson(transactions)}};
         })},
        // A new stage's options: the given ones over the engine's defaults.
        {"completeStageOptions", custom<PageServices>([](PageServices&, const Json& arguments) {
             Json options = StageOptions::defaults().toJson();
             // The merge is by top-level member: a given numRoundsPlanned of 5 replaces the
             // default and the other members keep theirs, while a nested object is replaced whole
             // rather than merged.
             options.update(arg<Json>(arguments, 0, "completeStageOptions"));
             // The trip through StageOptions puts the merged members into the form the engine
             // itself writes, so callers do not get the raw merge back.
             return StageOptions::fromJson(options).toJson();
         })},
        {"getAvailableColumns", custom<PageServices>([](PageServices&, const Json& arguments) {
             const auto mode = arg<std::string>(arguments, 0, "getAvailableColumns");
             // The options are read as given, without filling in defaults first; a caller with
             // partial options can pass them through completeStageOptions beforehand.
             const StageOptions options = StageOptions::fromJson(arg<Json>(arguments, 1, "getAvailableColumns"));
             return getAvailableColumns(mode, options);
         })},
        {"toDisplayName", custom<PageServices>([](PageServices&, const Json& arguments) {
             return LoggerFactory::toDisplayName(arg<std::string>(arguments, 0, "toDisplayName"));
         })},
        {"setLogLevel", custom<PageServices>([](PageServices&, const Json& arguments) {
             return LoggerFactory::setLogLevel(arg<std::string>(arguments, 0, "setLogLevel"));
         })},
        {"setProduction", custom<PageServices>([](PageServices&, const Json& arguments) {
             // Returns nothing, unlike the other entries, so there is no value to hand back to the
             // caller.
             LoggerFactory::setProduction(arg<bool>(arguments, 0, "setProduction"));
         })},
    };
    return calls;
}

}  // namespace qor::binding
