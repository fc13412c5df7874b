/*
 * Answers the web side's questions about a tournament from a TournamentReader it can only read.
 * The bulk of the table binds a name straight to a reader method, so arguments and results are
 * converted by the shared call machinery. The sport-XML export and the two Swiss fairness calls
 * take another path: they check the argument list themselves, run an exporter or analyzer over the
 * reader and write the resulting structures to JSON by hand. Wrong shapes end in a CallError whose
 * text names the call and, where one is at fault, the argument.
 */
#include "boundary/binding/ReaderCalls.h"

#include <string>
#include <utility>

#include "boundary/export/TournamentExport.h"
#include "competition/swiss/fairness/SwissFairnessAnalyzer.h"
#include "engine/sportxml/SportXMLExporter.h"
#include "engine/sportxml/SportXMLWriter.h"

namespace qor::binding {

namespace {

// A text member of an argument's object; absent or null is empty.
std::string textMember(const Json& object, const char* member, const std::string& where) {
    // Looked up with find, because the object is const and indexing a missing key of a const JSON
    // object is undefined.
    const auto found = object.find(member);
    // The end test has to stand before is_null, since the end iterator must not be dereferenced.
    // Absent and null are treated alike, so the caller cannot tell a member left out from one
    // cleared on purpose; both give an empty text.
    if (found == object.end() || found->is_null()) return "";
    // Numbers and booleans are refused, not converted. The caller's where starts the message: with
    // the player id p1 and a number as verein it reads "exportSportXML: arguments[0].p1.verein
    // must be a text".
    if (!found->is_string()) throw CallError(where + "." + member + " must be a text");
    return found->get<std::string>();
}

// Reads an optional object argument without copying it. The result refers either to the shared
// empty object or into arguments, so it may be used only as long as arguments lives. The caller
// must have made sure that arguments is a list, because it is indexed by number here.
const Json& objectArgument(const Json& arguments, std::size_t index, const std::string& where) {
    // Static, so that the returned reference outlives the call; a local object would be gone by
    // the time the caller walks over it. Being const, it stays empty for every later call.
    static const Json empty = Json::object();
    // The size is tested before the access, since indexing past the end of a const list is
    // undefined. Null stands for a left-out argument, which lets a caller skip the first and still
    // give the second: [null, {"k":"v"}] yields no player details and one text.
    if (index >= arguments.size() || arguments[index].is_null()) return empty;
    // What is present but no object, such as a list or a text, is an error and is not taken for
    // empty. That way a wrongly built argument does not quietly export files without the details.
    if (!arguments[index].is_object()) throw CallError(where + " must be an object");
    return arguments[index];
}

// The sport-XML files of the whole tournament: the player details by player id, the group names' texts by key.
Json exportSportXML(const TournamentReader& reader, const Json& arguments) {
    // The list test comes first because size() of an object counts its members and would say
    // nothing about arguments. An empty list is accepted and exports without details or texts;
    // three arguments are refused, and so is null in place of the list.
    if (!arguments.is_array() || arguments.size() > 2)
        throw CallError("exportSportXML: takes a list of at most 2 arguments");
    // Both maps are filled completely before the exporter is built below. A wrong entry in either
    // argument therefore stops the call before any file is produced.
    SportPlayerDetailsMap players;
    // items() only refers to the object it walks over. That is sound here because objectArgument
    // returns a reference to something that outlives the loop and not a temporary copy.
    for (const auto& [id, details] : objectArgument(arguments, 0, "exportSportXML: arguments[0]").items()) {
        // Carries the player id into each message about this entry, so that one bad record among
        // hundreds can be found.
        const std::string where = "exportSportXML: arguments[0]." + id;
        // Null is allowed for the whole argument but not for a single player: {"p1":null} fails
        // here, whereas {"p1":{}} passes and gives two empty texts.
        if (!details.is_object()) throw CallError(where + " must be an object");
        // The details are filled by position, verein first and spielerpass second. Both are texts,
        // so swapping them would still compile and put each value in the other's place.
        players[id] = {textMember(details, "verein", where), textMember(details, "spielerpass", where)};
    }
    SportTranslations texts;
    // Follows the same pattern as the players, but the values are plain texts, so there is no
    // inner object to look into and the key alone completes the message.
    for (const auto& [key, text] : objectArgument(arguments, 1, "exportSportXML: arguments[1]").items()) {
        // Stricter than textMember: a null text is an error here and is not read as empty. A key
        // without a text has to be left out of the object.
        if (!text.is_string()) throw CallError("exportSportXML: arguments[1]." + key + " must be a text");
        texts[key] = text.get<std::string>();
    }
    // Starts as a list, so a tournament that yields no models answers [] and not null.
    Json files = Json::array();
    // One model becomes one file, in the order convertAll gives them. The loop variable is a
    // non-const reference because each model is moved into its writer below, which avoids copying
    // a whole discipline's data.
    for (SportModel& model : SportXMLExporter(reader, players, texts).convertAll(reader.tournamentId())) {
        // The name has to be copied out before the next statement, which moves the model away and
        // leaves its members unspecified. A discipline without a name gets an empty text, so the
        // key is present in every file's object.
        std::string disciplineName = model.disziplin.name.value_or("");
        // The writer takes over the model and lives only for this expression; what remains is the
        // finished text. Nothing may read model after this point in the loop body.
        files.push_back({{"disciplineName", disciplineName}, {"xml", SportXMLWriter(std::move(model)).exportText()}});
    }
    return files;
}

// Shared by both fairness calls so that they accept the same thing: a list holding just the group
// id. The call name is passed in because it goes into the error text and on to argumentAt.
GroupId groupArgument(const Json& arguments, const std::string& call) {
    // The count must be exact, so [] and ["g1","g2"] both fail. The list test comes first for the
    // same reason as in exportSportXML: an object with one member also has size 1.
    if (!arguments.is_array() || arguments.size() != 1) throw CallError(call + ": takes a list of 1 argument");
    // Turns the text into the typed id the analyzer expects. Whether such a group exists is not
    // looked up here.
    return asGroupId(argumentAt<std::string>(arguments, 0, call));
}

// How evenly the rounds of a Swiss group were paired, for the developer tools.
Json swissFairnessRounds(const TournamentReader& reader, const Json& arguments) {
    // Begins as a list so that an analysis without rounds gives []. The structure is built from
    // the inside out: entries go into their match, matches into their round, and a round is added
    // only when its matches are complete.
    Json rounds = Json::array();
    // Read before the analyzer is made, so a wrong argument ends the call before any analysis.
    const GroupId groupId = groupArgument(arguments, "getSwissFairnessRounds");
    for (const FairnessRound& round : SwissFairnessAnalyzer(reader).getSwissFairnessRounds(groupId)) {
        // Declared inside the loop because it is moved into its round below. A list kept across
        // rounds would be in a moved-from state when the next round starts to fill it.
        Json matches = Json::array();
        for (const FairnessMatch& match : round.matches) {
            // Holds just the entries the analyzer lists for the match; no side is filled in for a
            // missing opponent. The separate isBye flag tells the reader of the answer about a
            // bye, so it need not be inferred from the length of this list.
            Json entries = Json::array();
            // The id is a typed value and is written as its text through str(). Name and points
            // are copied as the analyzer gives them, so the web side can show a pairing without
            // asking for each entry.
            for (const FairnessEntry& entry : match.entries)
                entries.push_back({{"id", entry.id.str()}, {"name", entry.name}, {"points", entry.points}});
            // Moving the entries hands the finished list over without a copy. The points
            // difference comes from the analyzer and is not worked out again from the entries'
            // points.
            matches.push_back({{"entries", std::move(entries)}, {"pointsDiff", match.pointsDiff}, {"isBye", match.isBye}});
        }
        // The round's summary figures are passed on as the analyzer computed them. The matches
        // stand beside them, so a viewer can show the figures and the pairings they belong to from
        // one answer.
        rounds.push_back({{"roundIndex", round.roundIndex},
                          {"matches", std::move(matches)},
                          {"maxDiff", round.maxDiff},
                          {"avgDiff", round.avgDiff},
                          {"numUnequal", round.numUnequal}});
    }
    return rounds;
}

// The pairs of a Swiss group as a graph with the analysis's positions.
Json swissSigmaData(const TournamentReader& reader, const Json& arguments) {
    // The graph is kept in a named local because both loops below read from it, so the analysis
    // runs once for nodes and edges together. A wrong argument list throws inside this expression,
    // before getSwissSigmaData is entered.
    const Graph graph = SwissFairnessAnalyzer(reader).getSwissSigmaData(groupArgument(arguments, "getSwissSigmaData"));
    // Nodes and edges each start as a list, so a graph without pairs still answers with two lists
    // and the viewer can walk over both without a null test.
    Json nodes = Json::array();
    // The coordinates, size and color are taken over unchanged, so the layout is settled by the
    // analysis and nothing is rearranged here. To change how the graph looks, change the analyzer,
    // not this conversion.
    for (const GraphNode& node : graph.nodes)
        nodes.push_back({{"id", node.id}, {"label", node.label}, {"x", node.x}, {"y", node.y}, {"size", node.size}, {"color", node.color}});
    Json edges = Json::array();
    // An edge carries its rating next to the drawing fields, so the viewer has the number itself
    // and not just the size and color. The edges keep the order of the graph, and none is filtered
    // out.
    for (const GraphEdge& edge : graph.edges)
        edges.push_back({{"id", edge.id},
                         {"source", edge.source},
                         {"target", edge.target},
                         {"size", edge.size},
                         {"color", edge.color},
                         {"label", edge.label},
                         {"rating", edge.rating}});
    // Each inner pair starts with a text, which makes the JSON library read the braces as an
    // object with two keys and not as a list of lists. The moves are the last use of both lists.
    return {{"nodes", std::move(nodes)}, {"edges", std::move(edges)}};
}

}  // namespace

// The const in the table's type carries through to the handlers: they receive a reader they may
// not change, so a query cannot alter the tournament through it. exportTournament is bound with
// method although it is a free function; custom is kept for functions that take the raw JSON
// arguments and build their own answer.
const CallTable<const TournamentReader>& readerCalls() {
    // Filled once, on the first call, and kept until the program ends. Each line gives the name
    // twice, as key and as method's first argument, followed by the method pointer; a new query
    // needs all three to agree, and the compiler cannot notice a mistyped text. A reader method
    // that gains an overload can no longer be named by its plain pointer and needs a cast or a
    // custom handler.
    static const CallTable<const TournamentReader> calls{
        {"tournamentId", method<const TournamentReader>("tournamentId", &TournamentReader::tournamentId)},
        {"tournamentById", method<const TournamentReader>("tournamentById", &TournamentReader::tournamentById)},
        {"tournamentState", method<const TournamentReader>("tournamentState", &TournamentReader::tournamentState)},
        {"disciplinesByTournament", method<const TournamentReader>("disciplinesByTournament", &TournamentReader::disciplinesByTournament)},
        {"disciplinesByIds", method<const TournamentReader>("disciplinesByIds", &TournamentReader::disciplinesByIds)},
        {"disciplineById", method<const TournamentReader>("disciplineById", &TournamentReader::disciplineById)},
        {"disciplineOrNullById", method<const TournamentReader>("disciplineOrNullById", &TournamentReader::disciplineOrNullById)},
        {"disciplinesByStage", method<const TournamentReader>("disciplinesByStage", &TournamentReader::disciplinesByStage)},
        {"disciplineNameByStage", method<const TournamentReader>("disciplineNameByStage", &TournamentReader::disciplineNameByStage)},
        {"disciplineIdsByStage", method<const TournamentReader>("disciplineIdsByStage", &TournamentReader::disciplineIdsByStage)},
        {"entryTypeByDisciplineId", method<const TournamentReader>("entryTypeByDisciplineId", &TournamentReader::entryTypeByDisciplineId)},
        {"plannedDisciplinesByTournament", method<const TournamentReader>("plannedDisciplinesByTournament", &TournamentReader::plannedDisciplinesByTournament)},
        {"runningDisciplinesByTournament", method<const TournamentReader>("runningDisciplinesByTournament", &TournamentReader::runningDisciplinesByTournament)},
        {"stageById", method<const TournamentReader>("stageById", &TournamentReader::stageById)},
        {"stageOrNullById", method<const TournamentReader>("stageOrNullById", &TournamentReader::stageOrNullById)},
        {"stagesByTournament", method<const TournamentReader>("stagesByTournament", &TournamentReader::stagesByTournament)},
        {"stagesByDiscipline", method<const TournamentReader>("stagesByDiscipline", &TournamentReader::stagesByDiscipline)},
        {"stagesByDisciplines", method<const TournamentReader>("stagesByDisciplines", &TournamentReader::stagesByDisciplines)},
        {"stageIdsByEntryId", method<const TournamentReader>("stageIdsByEntryId", &TournamentReader::stageIdsByEntryId)},
        {"latestStageByDiscipline", method<const TournamentReader>("latestStageByDiscipline", &TournamentReader::latestStageByDiscipline)},
        {"latestStageOrNullByDiscipline", method<const TournamentReader>("latestStageOrNullByDiscipline", &TournamentReader::latestStageOrNullByDiscipline)},
        {"previousStageOrNull", method<const TournamentReader>("previousStageOrNull", &TournamentReader::previousStageOrNull)},
        {"runningStagesByTournament", method<const TournamentReader>("runningStagesByTournament", &TournamentReader::runningStagesByTournament)},
        {"isStageOfFinishedDisciplines", method<const TournamentReader>("isStageOfFinishedDisciplines", &TournamentReader::isStageOfFinishedDisciplines)},
        {"plannedStagesByTournament", method<const TournamentReader>("plannedStagesByTournament", &TournamentReader::plannedStagesByTournament)},
        {"readyStages", method<const TournamentReader>("readyStages", &TournamentReader::readyStages)},
        {"standingsConfigByStage", method<const TournamentReader>("standingsConfigByStage", &TournamentReader::standingsConfigByStage)},
        {"groupById", method<const TournamentReader>("groupById", &TournamentReader::groupById)},
        {"groupOrNullById", method<const TournamentReader>("groupOrNullById", &TournamentReader::groupOrNullById)},
        {"groupsByTournament", method<const TournamentReader>("groupsByTournament", &TournamentReader::groupsByTournament)},
        {"groupsByDisciplines", method<const TournamentReader>("groupsByDisciplines", &TournamentReader::groupsByDisciplines)},
        {"groupsByStage", method<const TournamentReader>("groupsByStage", &TournamentReader::groupsByStage)},
        {"groupIdsByEntryId", method<const TournamentReader>("groupIdsByEntryId", &TournamentReader::groupIdsByEntryId)},
        {"allGroupsEmpty", method<const TournamentReader>("allGroupsEmpty", &TournamentReader::allGroupsEmpty)},
        {"preRegistrationById", method<const TournamentReader>("preRegistrationById", &TournamentReader::preRegistrationById)},
        {"preRegistrations", method<const TournamentReader>("preRegistrations", &TournamentReader::preRegistrations)},
        {"preRegistrationEntryIdsByDiscipline", method<const TournamentReader>("preRegistrationEntryIdsByDiscipline", &TournamentReader::preRegistrationEntryIdsByDiscipline)},
        {"preRegistrationEntriesByDiscipline", method<const TournamentReader>("preRegistrationEntriesByDiscipline", &TournamentReader::preRegistrationEntriesByDiscipline)},
        {"preRegistrationEntriesByTournament", method<const TournamentReader>("preRegistrationEntriesByTournament", &TournamentReader::preRegistrationEntriesByTournament)},
        {"preRegistrationsByDiscipline", method<const TournamentReader>("preRegistrationsByDiscipline", &TournamentReader::preRegistrationsByDiscipline)},
        {"preRegisteredPlayersByDiscipline", method<const TournamentReader>("preRegisteredPlayersByDiscipline", &TournamentReader::preRegisteredPlayersByDiscipline)},
        {"preRegisteredPlayerIdsByTournament", method<const TournamentReader>("preRegisteredPlayerIdsByTournament", &TournamentReader::preRegisteredPlayerIdsByTournament)},
        {"preRegisteredPlayerByTournament", method<const TournamentReader>("preRegisteredPlayerByTournament", &TournamentReader::preRegisteredPlayerByTournament)},
        {"preRegistrationsByPlayerId", method<const TournamentReader>("preRegistrationsByPlayerId", &TournamentReader::preRegistrationsByPlayerId)},
        {"preRegistrationsByDisciplineAndEntryId", method<const TournamentReader>("preRegistrationsByDisciplineAndEntryId", &TournamentReader::preRegistrationsByDisciplineAndEntryId)},
        {"preRegistrationsByEntryId", method<const TournamentReader>("preRegistrationsByEntryId", &TournamentReader::preRegistrationsByEntryId)},
        {"preRegistrationByEntryIdAndDiscipline", method<const TournamentReader>("preRegistrationByEntryIdAndDiscipline", &TournamentReader::preRegistrationByEntryIdAndDiscipline)},
        {"numberOfPreRegistrationPlayersByDiscipline", method<const TournamentReader>("numberOfPreRegistrationPlayersByDiscipline", &TournamentReader::numberOfPreRegistrationPlayersByDiscipline)},
        {"numberOfPreRegisteredTeamsByDiscipline", method<const TournamentReader>("numberOfPreRegisteredTeamsByDiscipline", &TournamentReader::numberOfPreRegisteredTeamsByDiscipline)},
        {"numberOfPreRegistrationEntriesByDiscipline", method<const TournamentReader>("numberOfPreRegistrationEntriesByDiscipline", &TournamentReader::numberOfPreRegistrationEntriesByDiscipline)},
        {"simpleNumberOfPreRegisteredPlayers", method<const TournamentReader>("simpleNumberOfPreRegisteredPlayers", &TournamentReader::simpleNumberOfPreRegisteredPlayers)},
        {"numberOfPreRegisteredPlayers", method<const TournamentReader>("numberOfPreRegisteredPlayers", &TournamentReader::numberOfPreRegisteredPlayers)},
        {"numberOfPreRegisteredTeams", method<const TournamentReader>("numberOfPreRegisteredTeams", &TournamentReader::numberOfPreRegisteredTeams)},
        {"entryIdsWithCompletedPreRegistrations", method<const TournamentReader>("entryIdsWithCompletedPreRegistrations", &TournamentReader::entryIdsWithCompletedPreRegistrations)},
        {"openPreRegistrationsByPlayerId", method<const TournamentReader>("openPreRegistrationsByPlayerId", &TournamentReader::openPreRegistrationsByPlayerId)},
        {"entryById", method<const TournamentReader>("entryById", &TournamentReader::entryById)},
        {"entryOrNullById", method<const TournamentReader>("entryOrNullById", &TournamentReader::entryOrNullById)},
        {"entriesByIds", method<const TournamentReader>("entriesByIds", &TournamentReader::entriesByIds)},
        {"entryIdsByDiscipline", method<const TournamentReader>("entryIdsByDiscipline", &TournamentReader::entryIdsByDiscipline)},
        {"entriesByDiscipline", method<const TournamentReader>("entriesByDiscipline", &TournamentReader::entriesByDiscipline)},
        {"entriesByDisciplines", method<const TournamentReader>("entriesByDisciplines", &TournamentReader::entriesByDisciplines)},
        {"entryIdsByDisciplineAndStage", method<const TournamentReader>("entryIdsByDisciplineAndStage", &TournamentReader::entryIdsByDisciplineAndStage)},
        {"entriesOfFirstStage", method<const TournamentReader>("entriesOfFirstStage", &TournamentReader::entriesOfFirstStage)},
        {"entriesGroupedByDisciplines", method<const TournamentReader>("entriesGroupedByDisciplines", &TournamentReader::entriesGroupedByDisciplines)},
        {"entriesByGroup", method<const TournamentReader>("entriesByGroup", &TournamentReader::entriesByGroup)},
        {"entryIdsByGroup", method<const TournamentReader>("entryIdsByGroup", &TournamentReader::entryIdsByGroup)},
        {"entryAssignmentsByGroup", method<const TournamentReader>("entryAssignmentsByGroup", &TournamentReader::entryAssignmentsByGroup)},
        {"deactivatedEntryIdsByDiscipline", method<const TournamentReader>("deactivatedEntryIdsByDiscipline", &TournamentReader::deactivatedEntryIdsByDiscipline)},
        {"pausedEntryIdsByGroup", method<const TournamentReader>("pausedEntryIdsByGroup", &TournamentReader::pausedEntryIdsByGroup)},
        {"entriesByTournament", method<const TournamentReader>("entriesByTournament", &TournamentReader::entriesByTournament)},
        {"allPlayersAndTeams", method<const TournamentReader>("allPlayersAndTeams", &TournamentReader::allPlayersAndTeams)},
        {"simpleEntriesByTournament", method<const TournamentReader>("simpleEntriesByTournament", &TournamentReader::simpleEntriesByTournament)},
        {"simpleEntryById", method<const TournamentReader>("simpleEntryById", &TournamentReader::simpleEntryById)},
        {"convertEntryToSimple", method<const TournamentReader>("convertEntryToSimple", &TournamentReader::convertEntryToSimple)},
        {"convertPlayerToSimple", method<const TournamentReader>("convertPlayerToSimple", &TournamentReader::convertPlayerToSimple)},
        {"entriesWithoutGroup", method<const TournamentReader>("entriesWithoutGroup", &TournamentReader::entriesWithoutGroup)},
        {"teamsByPlayerId", method<const TournamentReader>("teamsByPlayerId", &TournamentReader::teamsByPlayerId)},
        {"playerIdsByDiscipline", method<const TournamentReader>("playerIdsByDiscipline", &TournamentReader::playerIdsByDiscipline)},
        {"playerIdsByDisciplines", method<const TournamentReader>("playerIdsByDisciplines", &TournamentReader::playerIdsByDisciplines)},
        {"playersByDiscipline", method<const TournamentReader>("playersByDiscipline", &TournamentReader::playersByDiscipline)},
        {"playersByTournament", method<const TournamentReader>("playersByTournament", &TournamentReader::playersByTournament)},
        {"playerIdsByTournament", method<const TournamentReader>("playerIdsByTournament", &TournamentReader::playerIdsByTournament)},
        {"numberOfEntriesInDiscipline", method<const TournamentReader>("numberOfEntriesInDiscipline", &TournamentReader::numberOfEntriesInDiscipline)},
        {"numberOfEntriesInFirstStage", method<const TournamentReader>("numberOfEntriesInFirstStage", &TournamentReader::numberOfEntriesInFirstStage)},
        {"numberOfTeams", method<const TournamentReader>("numberOfTeams", &TournamentReader::numberOfTeams)},
        {"numberOfTeamsByDiscipline", method<const TournamentReader>("numberOfTeamsByDiscipline", &TournamentReader::numberOfTeamsByDiscipline)},
        {"numberOfCheckedInPlayers", method<const TournamentReader>("numberOfCheckedInPlayers", &TournamentReader::numberOfCheckedInPlayers)},
        {"numberOfPlayersByDiscipline", method<const TournamentReader>("numberOfPlayersByDiscipline", &TournamentReader::numberOfPlayersByDiscipline)},
        {"numberOfEntriesByEntryType", method<const TournamentReader>("numberOfEntriesByEntryType", &TournamentReader::numberOfEntriesByEntryType)},
        {"isEntryCheckedIn", method<const TournamentReader>("isEntryCheckedIn", &TournamentReader::isEntryCheckedIn)},
        {"isPlayerCheckedIn", method<const TournamentReader>("isPlayerCheckedIn", &TournamentReader::isPlayerCheckedIn)},
        {"assignments", method<const TournamentReader>("assignments", &TournamentReader::assignments)},
        {"assignmentsByPlayerId", method<const TournamentReader>("assignmentsByPlayerId", &TournamentReader::assignmentsByPlayerId)},
        {"assignmentsByEntryIds", method<const TournamentReader>("assignmentsByEntryIds", &TournamentReader::assignmentsByEntryIds)},
        {"assignmentsByDiscipline", method<const TournamentReader>("assignmentsByDiscipline", &TournamentReader::assignmentsByDiscipline)},
        {"disciplineAssignmentsByPlayerId", method<const TournamentReader>("disciplineAssignmentsByPlayerId", &TournamentReader::disciplineAssignmentsByPlayerId)},
        {"directAssignmentsByEntryId", method<const TournamentReader>("directAssignmentsByEntryId", &TournamentReader::directAssignmentsByEntryId)},
        {"directAssignmentByEntryIdAndDiscipline", method<const TournamentReader>("directAssignmentByEntryIdAndDiscipline", &TournamentReader::directAssignmentByEntryIdAndDiscipline)},
        {"allAssignmentsByEntryId", method<const TournamentReader>("allAssignmentsByEntryId", &TournamentReader::allAssignmentsByEntryId)},
        {"isEntryAssignedToDiscipline", method<const TournamentReader>("isEntryAssignedToDiscipline", &TournamentReader::isEntryAssignedToDiscipline)},
        {"assignmentByEntryAndStageId", method<const TournamentReader>("assignmentByEntryAndStageId", &TournamentReader::assignmentByEntryAndStageId)},
        {"hasUnPaidDisciplines", method<const TournamentReader>("hasUnPaidDisciplines", &TournamentReader::hasUnPaidDisciplines)},
        {"entryFeePaymentByPlayerAndDiscipline", method<const TournamentReader>("entryFeePaymentByPlayerAndDiscipline", &TournamentReader::entryFeePaymentByPlayerAndDiscipline)},
        {"roundById", method<const TournamentReader>("roundById", &TournamentReader::roundById)},
        {"roundOrNullById", method<const TournamentReader>("roundOrNullById", &TournamentReader::roundOrNullById)},
        {"roundsByGroup", method<const TournamentReader>("roundsByGroup", &TournamentReader::roundsByGroup)},
        {"roundIdsByStage", method<const TournamentReader>("roundIdsByStage", &TournamentReader::roundIdsByStage)},
        {"roundIdsByStageForElimination", method<const TournamentReader>("roundIdsByStageForElimination", &TournamentReader::roundIdsByStageForElimination)},
        {"roundIdsByGroup", method<const TournamentReader>("roundIdsByGroup", &TournamentReader::roundIdsByGroup)},
        {"currentRoundNumberByGroup", method<const TournamentReader>("currentRoundNumberByGroup", &TournamentReader::currentRoundNumberByGroup)},
        {"lastRoundNumberByGroup", method<const TournamentReader>("lastRoundNumberByGroup", &TournamentReader::lastRoundNumberByGroup)},
        {"maxPlannedRoundsByGroup", method<const TournamentReader>("maxPlannedRoundsByGroup", &TournamentReader::maxPlannedRoundsByGroup)},
        {"minPlannedRoundsByGroup", method<const TournamentReader>("minPlannedRoundsByGroup", &TournamentReader::minPlannedRoundsByGroup)},
        {"matchById", method<const TournamentReader>("matchById", &TournamentReader::matchById)},
        {"matchOrNullById", method<const TournamentReader>("matchOrNullById", &TournamentReader::matchOrNullById)},
        {"matchesByRound", method<const TournamentReader>("matchesByRound", &TournamentReader::matchesByRound)},
        {"matchesByGroup", method<const TournamentReader>("matchesByGroup", &TournamentReader::matchesByGroup)},
        {"matchesByStage", method<const TournamentReader>("matchesByStage", &TournamentReader::matchesByStage)},
        {"matchesByDiscipline", method<const TournamentReader>("matchesByDiscipline", &TournamentReader::matchesByDiscipline)},
        {"matchesByIds", method<const TournamentReader>("matchesByIds", &TournamentReader::matchesByIds)},
        {"matchesByEntry", method<const TournamentReader>("matchesByEntry", &TournamentReader::matchesByEntry)},
        {"matchesByEntryAndStage", method<const TournamentReader>("matchesByEntryAndStage", &TournamentReader::matchesByEntryAndStage)},
        {"runningAndPlannedMatchesByEntry", method<const TournamentReader>("runningAndPlannedMatchesByEntry", &TournamentReader::runningAndPlannedMatchesByEntry)},
        {"lastMatchStartDateByGroup", method<const TournamentReader>("lastMatchStartDateByGroup", &TournamentReader::lastMatchStartDateByGroup)},
        {"allNextMatches", method<const TournamentReader>("allNextMatches", &TournamentReader::allNextMatches)},
        {"allPreviousMatches", method<const TournamentReader>("allPreviousMatches", &TournamentReader::allPreviousMatches)},
        {"nextMatchByGroup", method<const TournamentReader>("nextMatchByGroup", &TournamentReader::nextMatchByGroup)},
        {"nextMatchesByGroup", method<const TournamentReader>("nextMatchesByGroup", &TournamentReader::nextMatchesByGroup)},
        {"checkIfMatchCanBePlayed", method<const TournamentReader>("checkIfMatchCanBePlayed", &TournamentReader::checkIfMatchCanBePlayed)},
        {"nextMatchesByCourt", method<const TournamentReader>("nextMatchesByCourt", &TournamentReader::nextMatchesByCourt)},
        {"groupOrderByLastCourtAssignment", method<const TournamentReader>("groupOrderByLastCourtAssignment", &TournamentReader::groupOrderByLastCourtAssignment)},
        {"standingsByGroup", method<const TournamentReader>("standingsByGroup", &TournamentReader::standingsByGroup)},
        {"standingsByStage", method<const TournamentReader>("standingsByStage", &TournamentReader::standingsByStage)},
        {"standingsEntryInStage", method<const TournamentReader>("standingsEntryInStage", &TournamentReader::standingsEntryInStage)},
        {"standingsByStageGrouped", method<const TournamentReader>("standingsByStageGrouped", &TournamentReader::standingsByStageGrouped)},
        {"maxNumberOfEntriesInGroup", method<const TournamentReader>("maxNumberOfEntriesInGroup", &TournamentReader::maxNumberOfEntriesInGroup)},
        {"maxNumEliminationTrees", method<const TournamentReader>("maxNumEliminationTrees", &TournamentReader::maxNumEliminationTrees)},
        {"courtsByTournament", method<const TournamentReader>("courtsByTournament", &TournamentReader::courtsByTournament)},
        {"courtById", method<const TournamentReader>("courtById", &TournamentReader::courtById)},
        {"courtsByIds", method<const TournamentReader>("courtsByIds", &TournamentReader::courtsByIds)},
        {"courtIdsByTournament", method<const TournamentReader>("courtIdsByTournament", &TournamentReader::courtIdsByTournament)},
        {"courtAssignmentsByTournament", method<const TournamentReader>("courtAssignmentsByTournament", &TournamentReader::courtAssignmentsByTournament)},
        {"courtAssignmentsByDisciplines", method<const TournamentReader>("courtAssignmentsByDisciplines", &TournamentReader::courtAssignmentsByDisciplines)},
        {"getCourtAssignmentsByGroup", method<const TournamentReader>("getCourtAssignmentsByGroup", &TournamentReader::getCourtAssignmentsByGroup)},
        {"courtAssignmentById", method<const TournamentReader>("courtAssignmentById", &TournamentReader::courtAssignmentById)},
        {"activeMatchesByTournament", method<const TournamentReader>("activeMatchesByTournament", &TournamentReader::activeMatchesByTournament)},
        {"activeMatchByCourt", method<const TournamentReader>("activeMatchByCourt", &TournamentReader::activeMatchByCourt)},
        {"activeMatchByMatchId", method<const TournamentReader>("activeMatchByMatchId", &TournamentReader::activeMatchByMatchId)},
        {"activeMatchesByEntry", method<const TournamentReader>("activeMatchesByEntry", &TournamentReader::activeMatchesByEntry)},
        {"activeMatchesByEntryAndStage", method<const TournamentReader>("activeMatchesByEntryAndStage", &TournamentReader::activeMatchesByEntryAndStage)},
        {"unannouncedActiveMatches", method<const TournamentReader>("unannouncedActiveMatches", &TournamentReader::unannouncedActiveMatches)},
        {"reannouncementsByTournament", method<const TournamentReader>("reannouncementsByTournament", &TournamentReader::reannouncementsByTournament)},
        {"reannouncementsByMatch", method<const TournamentReader>("reannouncementsByMatch", &TournamentReader::reannouncementsByMatch)},
        {"exportTournament", method<const TournamentReader>("exportTournament", &exportTournament)},
        {"exportSportXML", custom<const TournamentReader>(exportSportXML)},
        {"getSwissFairnessRounds", custom<const TournamentReader>(swissFairnessRounds)},
        {"getSwissSigmaData", custom<const TournamentReader>(swissSigmaData)},
    };
    // Returns a reference to the one shared table, so asking for it again costs no rebuilding. It
    // is const, so names can be added only in the list above.
    return calls;
}

}  // namespace qor::binding
