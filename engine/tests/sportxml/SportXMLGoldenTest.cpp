/*
 * Plays a small tournament through the writer, exports it and compares the whole XML text with
 * documents written out by hand. The PlayedTournament constructor stores disciplines, stages,
 * groups, entries, rounds, results and standings in that order, because later calls take the ids
 * of earlier records. exportedTexts() then goes the other way: the exporter reads the stored data
 * and gives one model per group, and SportXMLWriter turns each model into text. A second test
 * skips the store and fills a SportModel directly, to pin how empty lists and absent values are
 * written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reader/TournamentReader.h"
#include "engine/records/RecordIds.h"
#include "engine/sportxml/SportXMLExporter.h"
#include "engine/sportxml/SportXMLWriter.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor {
namespace {

using testing::kTestTournament;

// Written by hand from the format's rules: the three groups of the played tournament below.
constexpr const char* kPrelimsGroupA = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE sport SYSTEM "sport.dtd">
<sport>
  <disziplin name="Einzel_Vorrunde_A" system="Schweizer System">
    <meldung name="Schmidt, Anna Maria" platz="1">
      <spieler name="Schmidt, Anna Maria" nachname="Schmidt" vorname="Anna Maria" verein="" spielerpass=""></spieler>
    </meldung>
    <meldung name="Berg, Anna" platz="2">
      <spieler name="Berg, Anna" nachname="Berg" vorname="Anna" verein="TFC Köln" spielerpass="DE-1001"></spieler>
    </meldung>
    <meldung name="Bäcker &amp; &lt;Sohn&gt;, Jörg" platz="3">
      <spieler name="Bäcker &amp; &lt;Sohn&gt;, Jörg" nachname="Bäcker &amp; &lt;Sohn&gt;" vorname="Jörg" verein="" spielerpass=""></spieler>
    </meldung>
    <runde no="1">
      <spiel heim="Berg, Anna" gast="Bäcker &amp; &lt;Sohn&gt;, Jörg" no="0">
        <satz heim="7" gast="5"></satz>
      </spiel>
    </runde>
    <runde no="2">
      <spiel heim="Schmidt, Anna Maria" gast="Berg, Anna" no="0">
        <satz heim="7" gast="3"></satz>
      </spiel>
    </runde>
  </disziplin>
</sport>
)";

// Carla's details are drawn from two references: the pass L-7 belongs to local-7 and the club to
// orvl-2, whose own pass DE-2002 does not appear. The one-word name Schmidt goes to nachname.
constexpr const char* kPrelimsQualification = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE sport SYSTEM "sport.dtd">
<sport>
  <disziplin name="Einzel_Vorrunde_Qualifikation" system="Schweizer System">
    <meldung name="Dietz, Carla" platz="1">
      <spieler name="Dietz, Carla" nachname="Dietz" vorname="Carla" verein="Kicker Club &quot;Eins&quot;" spielerpass="L-7"></spieler>
    </meldung>
    <meldung name="Schmidt" platz="2">
      <spieler name="Schmidt" nachname="Schmidt" vorname="" verein="" spielerpass=""></spieler>
    </meldung>
    <runde no="1">
      <spiel heim="Dietz, Carla" gast="Schmidt" no="0">
        <satz heim="6" gast="7"></satz>
        <satz heim="7" gast="6"></satz>
        <satz heim="7" gast="1"></satz>
      </spiel>
    </runde>
  </disziplin>
</sport>
)";

// The round number 19999 belongs to a round stored with index 0, so the index plus one seen in the
// preliminary groups does not hold for this named final. The bracket group is stored without a
// name, so the disziplin name ends with the stage: Doppel_KO.
constexpr const char* kDoublesFinal = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE sport SYSTEM "sport.dtd">
<sport>
  <disziplin name="Doppel_KO" system="KO-System">
    <meldung name="Berg, Anna / Dietz, Carla" platz="1">
      <spieler name="Berg, Anna" nachname="Berg" vorname="Anna" verein="TFC Köln" spielerpass="DE-1001"></spieler>
      <spieler name="Dietz, Carla" nachname="Dietz" vorname="Carla" verein="Kicker Club &quot;Eins&quot;" spielerpass="L-7"></spieler>
    </meldung>
    <meldung name="Bäcker &amp; &lt;Sohn&gt;, Jörg / Schmidt, Anna Maria" platz="2">
      <spieler name="Bäcker &amp; &lt;Sohn&gt;, Jörg" nachname="Bäcker &amp; &lt;Sohn&gt;" vorname="Jörg" verein="" spielerpass=""></spieler>
      <spieler name="Schmidt, Anna Maria" nachname="Schmidt" vorname="Anna Maria" verein="" spielerpass=""></spieler>
    </meldung>
    <runde no="19999">
      <spiel heim="Bäcker &amp; &lt;Sohn&gt;, Jörg / Schmidt, Anna Maria" gast="Berg, Anna / Dietz, Carla" no="0">
        <satz heim="5" gast="7"></satz>
        <satz heim="7" gast="5"></satz>
        <satz heim="4" gast="7"></satz>
        <satz heim="2" gast="7"></satz>
      </spiel>
    </runde>
  </disziplin>
</sport>
)";

// Starts from the fixture's player and overwrites both name parts. Each reference begins with an
// id, and that id is the key under which the details map in exportedTexts() holds club and pass.
Entry player(const std::string& id, const std::string& first, const std::string& last,
             const std::vector<EntryReference>& references) {
    Entry entry = testing::playerEntry(id);
    entry.firstName = first;
    entry.lastName = last;
    // With an empty list the fixture's own reference value is left as it is, not replaced by an
    // empty list.
    if (!references.empty()) entry.reference = references;
    return entry;
}

// Makes an entry that has one typed name instead of a first and a last name. The export has to
// split it: Anna Maria Schmidt becomes nachname Schmidt and vorname Anna Maria, so the last word
// counts as the surname.
Entry typedName(const std::string& id, const std::string& name) {
    Entry entry = testing::playerNameEntry(id);
    entry.name = name;
    return entry;
}

// Two disciplines played through the writer: singles with a preliminary stage of two groups, doubles with a
// final between two fixed teams.
class PlayedTournament {
public:
    PlayedTournament() {
        // Has to come first, since the calls that follow address the tournament by its id.
        bed.storeTournament();
        writer.updateTournamentOptions(kTestTournament, {{"multiDisciplineTournament", true}});
        const Discipline singles =
            writer.addDiscipline(kTestTournament, testing::disciplineFields("Einzel", EntryType::Single));
        const Discipline doubles =
            writer.addDiscipline(kTestTournament, testing::disciplineFields("Doppel", EntryType::Byp));
        const Stage prelims = writer.addStage(kTestTournament, {singles.id}, testing::stageFields("Vorrunde"));
        // The mode elimination comes out as the system KO-System. The preliminary stage keeps the
        // mode that stageFields() gives it and comes out as Schweizer System.
        Json knockOut = testing::stageFields("KO");
        knockOut["tournamentMode"] = "elimination";
        const Stage knockOutStage = writer.addStage(kTestTournament, {doubles.id}, knockOut);
        const Group groupA =
            writer.addGroup(kTestTournament, {singles.id}, prelims.id, {{"name", "A"}, {"state", "running"}});
        // This group name is a translation key, so the file shows Qualifikation, while the plain
        // name A of the other group passes unchanged.
        const Group qualification = writer.addGroup(kTestTournament, {singles.id}, prelims.id,
                                                    {{"name", "COMMON-QUALIFICATION"}, {"state", "running"}});
        const Group bracket = writer.addGroup(kTestTournament, {doubles.id}, knockOutStage.id, {{"state", "running"}});

        const Entry anna = player("pl-anna", "Anna", "Berg", {{"orvl-1", "playerdb-table_soccer-orvl"}});
        // The vertical tab came in with a pasted name; the file cannot hold it.
        const Entry joerg = player("pl-joerg", "Jörg\v", "Bäcker & <Sohn>", {});
        // With two references, the local one first, the export has to settle for club and pass
        // separately which reference supplies them.
        const Entry carla =
            player("pl-carla", "Carla", "Dietz", {{"local-7", "local"}, {"orvl-2", "playerdb-table_soccer-orvl"}});
        const Entry annaMaria = typedName("pn-schmidt", "Anna Maria Schmidt");
        const Entry schmidt = typedName("pn-single", "Schmidt");
        // pl-carla is listed first, yet the document names Berg, Anna before Dietz, Carla, so the
        // order of this list does not decide the order within the team name.
        const Entry annaAndCarla = testing::teamEntry("pl-anna_pl-carla", {EntryId("pl-carla"), EntryId("pl-anna")});
        const Entry joergAndAnnaMaria =
            testing::teamEntry("pl-joerg_pn-schmidt", {EntryId("pl-joerg"), EntryId("pn-schmidt")});
        // The entries go in with Jörg second, but he is third in the file: the meldung elements
        // follow the standings, not the order of adding.
        writer.addEntriesToDiscipline({anna, joerg, annaMaria}, kTestTournament, singles.id, prelims.id, groupA.id);
        writer.addEntriesToDiscipline({carla, schmidt}, kTestTournament, singles.id, prelims.id, qualification.id);
        writer.addEntriesToDiscipline({annaAndCarla, joergAndAnnaMaria}, kTestTournament, doubles.id, knockOutStage.id,
                                      bracket.id);

        // Index 0 is written as runde no 1 and index 1 as no 2.
        const Round first = addRound(groupA, {{"index", 0}});
        addMatch(groupA, first, "a1", anna, joerg, Json::parse("[[[7, 5]]]"));
        const Round second = addRound(groupA, {{"index", 1}});
        addMatch(groupA, second, "a2", annaMaria, anna, Json::parse("[[[7, 3]]]"));
        // Matches without a result stay out of the file. a3 shares its round with the played a2,
        // so runde 2 keeps one spiel; a4 is alone in the third round, so that round gets no runde
        // element at all.
        addMatch(groupA, second, "a3", joerg, annaMaria, std::nullopt);
        addMatch(groupA, addRound(groupA, {{"index", 2}}), "a4", anna, joerg, std::nullopt);
        addMatch(qualification, addRound(qualification, {{"index", 0}}), "q1", carla, schmidt,
                 Json::parse("[[[6, 7], [7, 6], [7, 1]]]"));
        const Round finalRound =
            addRound(bracket, {{"index", 0}, {"name", "FINALS"}, {"nameParams", {{"denominator", 1}}}});
        // Two encounters with three and two sets become one flat list of satz elements. The set
        // [7, null] lacks a score and is left out, so 3 + 1 = 4 sets are expected in
        // kDoublesFinal.
        addMatch(bracket, finalRound, "k1", joergAndAnnaMaria, annaAndCarla,
                 Json::parse("[[[5, 7], [7, 5], [4, 7]], [[2, 7], [7, null]]]"));

        // The ranks are set by hand instead of being worked out from the results; the expected
        // platz values follow these lists.
        writeStandings(groupA, {annaMaria, anna, joerg});
        writeStandings(qualification, {carla, schmidt});
        writeStandings(bracket, {annaAndCarla, joergAndAnnaMaria});
        // Stays behind the last write, so that the bed is settled before exportedTexts() reads
        // from it.
        bed.settle();
    }

    // Returns the texts in the order in which the groups were added, which the test relies on when
    // it picks them by index.
    std::vector<std::string> exportedTexts() const {
        // Keyed by the id of an entry's reference, club before pass: pl-anna carries orvl-1 and so
        // gets TFC Köln and DE-1001.
        const SportPlayerDetailsMap details = {
            {"orvl-1", {"TFC Köln", "DE-1001"}},
            {"local-7", {"", "L-7"}},
            {"orvl-2", {"Kicker Club \"Eins\"", "DE-2002"}},
        };
        // Of these keys the tournament uses COMMON-QUALIFICATION as a name. The stage names
        // Vorrunde and KO are no keys and are written as they stand.
        const SportTranslations translations = {{"COMMON-QUALIFICATION", "Qualifikation"},
                                                {"COMMON-PRELIMINARY_ROUND", "Vorrunde"},
                                                {"COMMON-ELIMINATION", "KO-Runde"}};
        std::vector<std::string> texts;
        for (const SportModel& model : SportXMLExporter(reader, details, translations).convertAll(kTestTournament))
            texts.push_back(SportXMLWriter(model).exportText());
        return texts;
    }

private:
    // Takes the stage id and the order from the group, so a caller cannot pair a round with a
    // stage other than the group's own.
    Round addRound(const Group& group, const Json& fields) {
        return writer.addRound(kTestTournament, group.stageId, group.id, group.order, fields);
    }

    // Adds the match before its result, because updateMatch() addresses it by the id stored here.
    // left becomes heim and right becomes gast. encounters is a list of encounters, each a list of
    // sets, each set a pair with the left score first; with nullopt the match stays unplayed.
    void addMatch(const Group& group, const Round& round, const std::string& id, const Entry& left, const Entry& right,
                  const std::optional<Json>& encounters) {
        writer.addMatches(kTestTournament, group.stageId, group.id, round.id, round.order,
                          {testing::matchFields(id, left.id.str(), right.id.str())});
        if (encounters) writer.updateMatch(MatchId(id), {{"state", "played"}, {"encounters", *encounters}});
    }

    // Ranked in the order given.
    void writeStandings(const Group& group, const std::vector<Entry>& ranked) {
        std::vector<StandingsRow> rows;
        for (std::size_t place = 0; place < ranked.size(); ++place) {
            // order counts from 0 and rank from 1, so the first entry gets order 0 and rank 1,
            // written as platz 1. The row takes the group's first discipline, so the group must
            // have at least one.
            rows.push_back(StandingsRow::fromJson({{"_id", standingsRowId(group.id, ranked[place].id)},
                                                   {"tournamentId", kTestTournament.str()},
                                                   {"stageId", group.stageId.str()},
                                                   {"groupId", group.id.str()},
                                                   {"disciplineId", group.disciplineIds.front().str()},
                                                   {"entryId", ranked[place].id.str()},
                                                   {"order", place},
                                                   {"rank", place + 1}}));
        }
        writer.updateStandings(group.id, rows);
    }

    // The order of these members matters: writer refers into bed and reader is built from
    // bed.database, so bed must be constructed before both and destroyed after them.
    testing::WriterTestBed bed;
    TournamentWriter& writer = bed.writer;
    TournamentReader reader{bed.database};
};

TEST(SportXMLGoldenTest, PlayedTournamentGivesOneDocumentPerGroup) {
    const PlayedTournament tournament;
    const std::vector<std::string> texts = tournament.exportedTexts();
    // An ASSERT rather than an EXPECT, because the next lines index into texts and would read past
    // its end if a document were missing.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], kPrelimsGroupA);
    EXPECT_EQ(texts[1], kPrelimsQualification);
    EXPECT_EQ(texts[2], kDoublesFinal);
}

TEST(SportXMLGoldenTest, EmptyListsWriteNoElementAndAbsentValuesNoAttribute) {
    SportModel model;
    model.disziplin.name = "Leer";
    model.disziplin.system = "KO-System";
    // Without children the closing tag follows the opening one on the same line, and the empty
    // meldung and runde lists leave no trace.
    EXPECT_EQ(SportXMLWriter(model).exportText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE sport SYSTEM \"sport.dtd\">\n<sport>\n"
              "  <disziplin name=\"Leer\" system=\"KO-System\"></disziplin>\n</sport>\n");

    // nullopt and an empty string differ: the player's nachname is nullopt and vanishes, while
    // verein and spielerpass are written with empty quotes. The first meldung lacks platz and the
    // second lacks name, so either may be absent on its own.
    model.disziplin.meldung = {{"Team", std::nullopt, {}}, {std::nullopt, "2", {{"a", std::nullopt, "b", "", ""}}}};
    model.disziplin.runde = {{"3", {}}};
    EXPECT_EQ(SportXMLWriter(model).exportText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE sport SYSTEM \"sport.dtd\">\n<sport>\n"
              "  <disziplin name=\"Leer\" system=\"KO-System\">\n"
              "    <meldung name=\"Team\"></meldung>\n"
              "    <meldung platz=\"2\">\n"
              "      <spieler name=\"a\" vorname=\"b\" verein=\"\" spielerpass=\"\"></spieler>\n"
              "    </meldung>\n"
              "    <runde no=\"3\"></runde>\n"
              "  </disziplin>\n</sport>\n");
}

}  // namespace
}  // namespace qor
