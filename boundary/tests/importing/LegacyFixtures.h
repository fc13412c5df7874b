/*
 * Holds three complete tournament documents as raw string literals and turns one into a Json value
 * on request. They differ in who takes part: single players in the first, teams drawn for each
 * match in the second, fixed teams of two in the third. Inside a document, matches and standings
 * refer to participants by _id, directly or through a players list, so an id changed in one place
 * has to change wherever it is repeated. The constants are inline constexpr, so several test
 * sources can include the header without clashing definitions.
 */
#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

// Older tournament documents, written by hand in the form the previous
// program generation saved them. Kept as text: the tests also run without a
// file system.
namespace qor::testing {

// Five singles in a swiss qualifying group (dutch pairing) and a single
// elimination bracket with a third-place level. Round 2 runs on the table
// "Centre"; table "7" is switched off.
inline constexpr char kLegacySwissWithBracket[] = R"({
  "_id": "doc1", "name": "Spring Cup", "nameType": "single", "mode": "dutch_system", "version": 5,
  "createdAt": "2019-03-02T09:00:00.000Z", "updatedAt": "2019-03-02T18:00:00.000Z",
  "options": {
    "pointsWin": 2, "pointsDraw": 1, "tablesPerPlay": 1, "byeRating": true, "numRoundsPlanned": 3,
    "hasDisciplines": true,
    "disciplines": [{"name": "Match", "numPoints": 7, "draw": false, "numSets": 1, "fastInput": true, "twoAhead": false}],
    "tableConfig": [
      {"_id": "points", "visible": true},
      {"_id": "bh1", "visible": true, "ignoreSort": true, "renderer": "float"},
      {"_id": "avatar", "visible": true}
    ],
    "tables": [{"_id": "tA", "name": "Centre"}, {"_id": "tB", "name": "7", "deactivated": true}]
  },
  "qualifying": [{
    "_id": "q1", "name": "Swiss",
    "participants": [
      {"_id": "p1", "name": "Ann"}, {"_id": "p2", "name": "Ben"}, {"_id": "p3", "name": "Cid", "deactivated": true},
      {"_id": "p4", "name": "Dan"}, {"_id": "p5", "name": "Eve", "avatar": "eve.png"}
    ],
    "rounds": [
      {"_id": "q1r1", "name": "1", "matches": [
        {"_id": "m1", "team1": {"_id": "p1"}, "team2": {"_id": "p2"}, "valid": true, "result": [7, 3],
         "timeStart": 1551520800000, "timeEnd": 1551521400000,
         "disciplines": [{"sets": [{"scores": [7, 3]}], "team1Confirmed": true, "team2Confirmed": true}]},
        {"_id": "m2", "team1": {"_id": "p3"}, "team2": {"_id": "p4"}, "valid": true, "result": [5, 5],
         "disciplines": [{"sets": [{"scores": [5, 5]}], "team2Confirmed": true}]},
        {"_id": "m3", "team2": {"_id": "p5"}, "team1bye": true}
      ]},
      {"_id": "q1r2", "name": "2", "matches": [
        {"_id": "m4", "team1": {"_id": "p1"}, "team2": {"_id": "p4"}, "tables": [{"_id": "tA"}]},
        {"_id": "m5", "team1": {"_id": "p2"}, "team2": {"_id": "p5"}, "deactivated": true},
        {"_id": "m6", "team1": {"_id": "p3"}, "skipped": true}
      ]}
    ],
    "standings": [
      {"_id": "p1", "stats": {"matches": 1, "points": 2, "won": 1, "lost": 0, "goals": 7, "goals_in": 3,
                              "goal_diff": 4, "points_per_game": 2, "dis_won": 1, "place": 1}},
      {"_id": "p2", "stats": {"matches": 1, "points": 0, "won": 0, "lost": 1, "place": 5}},
      {"_id": "p3", "stats": {"matches": 1, "points": 1, "draws": 1, "place": 3}},
      {"_id": "p4", "stats": {"matches": 1, "points": 1, "draws": 1, "place": 4}},
      {"_id": "p5", "stats": {"matches": 0, "points": 2, "place": 2}}
    ]
  }],
  "eliminations": [{
    "_id": "e1", "name": "Bracket", "thirdPlace": true, "finished": false, "options": {"pointsWin": 1},
    "levels": [
      {"_id": "e1l1", "name": "FINALS-1-2", "matches": [
        {"_id": "s1", "team1": {"_id": "p1"}, "team2": {"_id": "p4"}, "valid": true, "result": [7, 2]},
        {"_id": "s2", "team1": {"_id": "p5"}, "team2": {"_id": "p2"}, "valid": true, "result": [1, 7]}
      ]},
      {"_id": "e1l2", "name": "FINALS-1-1", "matches": [{"_id": "f1", "team1": {"_id": "p1"}, "team2": {"_id": "p2"}}]}
    ],
    "third": {"_id": "e1l3", "name": "THIRD", "matches": [{"_id": "t1", "team1": {"_id": "p4"}, "team2": {"_id": "p5"}}]},
    "standings": [{"_id": "p1", "stats": {"place": 1}}, {"_id": "p2", "stats": {"place": 2}},
                  {"_id": "p4", "stats": {"place": 3}}, {"_id": "p5", "stats": {"place": 4}}]
  }]
})";

// Drawn teams: four players in a job-kickoff qualifying group, each match
// played by teams drawn for it, and a finished bracket.
inline constexpr char kLegacyDrawnTeams[] = R"({
  "_id": "doc2", "name": "Monday DYP", "nameType": "monster_dyp", "mode": "jobkickoff",
  "options": {"pointsWin": 1, "maxLostGames": 2},
  "qualifying": [{
    "_id": "q1",
    "participants": [{"_id": "a", "name": "Ann"}, {"_id": "b", "name": "Bo"}, {"_id": "c", "name": "Cy"},
                     {"_id": "d", "name": "Di"}],
    "rounds": [{"_id": "q1r1", "name": "1", "matches": [
      {"_id": "m1", "valid": true, "result": [7, 5],
       "team1": {"_id": "ab", "players": [{"_id": "a"}, {"_id": "b"}]},
       "team2": {"_id": "cd", "players": [{"_id": "c"}, {"_id": "d"}]},
       "disciplines": [{"sets": [{"scores": [7, 5]}], "team1Confirmed": true}]}
    ]}],
    "standings": [{"_id": "a", "stats": {"place": 1}}, {"_id": "b", "stats": {"place": 2}},
                  {"_id": "c", "stats": {"place": 3}}, {"_id": "d", "stats": {"place": 4}}]
  }],
  "eliminations": [{
    "_id": "e1", "finished": true,
    "levels": [{"_id": "e1l1", "name": "FINALS-1-1", "matches": [
      {"_id": "k1", "valid": true, "result": [3, 7],
       "team1": {"_id": "ac", "players": [{"_id": "a"}, {"_id": "c"}]},
       "team2": {"_id": "bd", "players": [{"_id": "b"}, {"_id": "d"}]}}
    ]}]
  }]
})";

// Teams of two partners in a round robin, then a double elimination tree
// whose loser levels are kept from the last played backwards.
inline constexpr char kLegacyTeamsDoubleElimination[] = R"({
  "_id": "doc3", "name": "Doubles", "nameType": "dyp", "mode": "round_robin",
  "qualifying": [{
    "_id": "q1",
    "participants": [
      {"_id": "t1", "name": "Team 1", "players": [{"_id": "pa", "name": "Ann"}, {"_id": "pb", "name": "Bo", "guest": true}]},
      {"_id": "t2", "name": "Team 2", "players": [{"_id": "pc", "name": "Cy"}, {"_id": "pd", "name": "Di"}]}
    ],
    "rounds": [{"_id": "q1r1", "matches": [{"_id": "m1", "team1": {"_id": "t1"}, "team2": {"_id": "t2"},
                                             "valid": true, "result": [7, 1]}]}],
    "standings": [{"_id": "t1", "stats": {"place": 1}}, {"_id": "t2", "stats": {"place": 2}}]
  }],
  "eliminations": [{
    "_id": "e1", "double": true, "finished": false,
    "levels": [{"_id": "w1", "name": "WINNER_BRACKET-1"}, {"_id": "w2", "name": "WINNER_BRACKET-2"},
               {"_id": "w3", "name": "FINALS-1-1"}],
    "leftLevels": [{"_id": "l3", "name": "LOSER_BRACKET-3"}, {"_id": "l2", "name": "LOSER_BRACKET-2"},
                   {"_id": "l1", "name": "LOSER_BRACKET-1"}]
  }]
})";

// The figures in the first document hang together and have to be edited as a set. Match m1 ends 7
// to 3, so p1 stands at goals 7, goals_in 3, goal_diff 4 and, with pointsWin 2, at points 2. The
// draw 5 to 5 in m2 gives p3 and p4 one point each, as pointsDraw says. p5 has no match counted
// but 2 points, which fits byeRating and the bye in m3. Matches m3 and m6 name one side only, so
// code walking this tree can't count on finding both team1 and team2.
inline Json legacyDocument(const char* text) {
    // Parses again on each call, so a test may change its tree without affecting another test. The
    // text must end in a null character, as the string literals do. A raw literal ends at the
    // first closing parenthesis followed by a double quote, so a name ending in a parenthesis
    // would cut its document short. In the second document the team ids ab, cd, ac and bd occur
    // only inside matches, while the standings rank the four players. In the third, the levels of
    // the tree carry just _id and name, with no matches array.
    return parseJson(text);
}

}  // namespace qor::testing
