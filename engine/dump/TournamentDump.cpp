/*
 * Converts a dump to and from JSON. Tournament id and log position are handled by hand, and the
 * remaining members run through one table of keys and member pointers that reading and writing
 * share, so a member added to the table is covered in both directions. The JSON that was read is
 * kept with the dump and serves as the base when it is written again.
 */
#include "engine/dump/TournamentDump.h"

#include <cmath>
#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

constexpr char kRecordName[] = "TournamentDump";

// The members after the log position, in their written order.
constexpr auto kDumpFields = std::make_tuple(
    field("transactionInternalId", &TournamentDump::transactionInternalId),
    field("appVersion", &TournamentDump::appVersion), field("formatVersion", &TournamentDump::formatVersion),
    field("sport", &TournamentDump::sport), field("exportDate", &TournamentDump::exportDate),
    field("tournaments", &TournamentDump::tournaments), field("disciplines", &TournamentDump::disciplines),
    field("stages", &TournamentDump::stages), field("groups", &TournamentDump::groups),
    field("entries", &TournamentDump::entries), field("entryRelations", &TournamentDump::entryRelations),
    field("preRegistrations", &TournamentDump::preRegistrations), field("rounds", &TournamentDump::rounds),
    field("matches", &TournamentDump::matches), field("standings", &TournamentDump::standings),
    field("courts", &TournamentDump::courts), field("courtAssignments", &TournamentDump::courtAssignments),
    field("activeMatches", &TournamentDump::activeMatches), field("reannouncements", &TournamentDump::reannouncements),
    field("entryFeePayments", &TournamentDump::entryFeePayments));

// Log positions are JavaScript numbers: whole, and exact up to 2^53.
std::int64_t readLogPosition(const FieldReader& reader, const char* key) {
    const double number = reader.get<double>(key);
    constexpr double kLargestExact = 9007199254740992.0;
    // 12.0 is accepted as 12 and -1 passes as well, while 12.5 fails because its floor is 12. NaN
    // fails the first test as it never equals itself, and infinity fails the second. The limit
    // also keeps the cast below within the range of int64.
    if (std::floor(number) != number || std::fabs(number) > kLargestExact) reader.fail(key, "must be a whole number");
    return static_cast<std::int64_t>(number);
}

}  // namespace

TournamentDump TournamentDump::fromJson(const Json& json) {
    const FieldReader reader(json, kRecordName);
    TournamentDump dump;
    dump.tournamentId = reader.get<TournamentId>("tournamentId");
    dump.transactionNumber = readLogPosition(reader, "transactionNumber");
    dump.transactionTimestamp = readLogPosition(reader, "transactionTimestamp");
    // The fold expression calls readField once per table entry, from left to right, so the first
    // faulty member in table order is the one reported.
    std::apply([&reader, &dump](const auto&... each) { (readField(reader, dump, each), ...); }, kDumpFields);
    dump.source = json;
    return dump;
}

Json TournamentDump::toJson() const {
    // For a dump that was read this is the original JSON; for one assembled in memory it is the
    // empty object that source starts as.
    FieldWriter writer(source);
    writer.set("tournamentId", tournamentId);
    writer.set("transactionNumber", Json(transactionNumber));
    writer.set("transactionTimestamp", Json(transactionTimestamp));
    // Follows the table's order, so rearranging kDumpFields also rearranges the order in which
    // members are set.
    std::apply([&writer, this](const auto&... each) { (writer.set(each.key, this->*(each.member)), ...); },
               kDumpFields);
    return writer.take();
}

}  // namespace qor
