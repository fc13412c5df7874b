/*
 * Provides one small export tree as text and a helper that parses it. Its parts refer to each
 * other by id: the court points to s1, g1 and m1, and the match, the standings and the
 * discipline's entryIds name p1 and p2 from the entries list. Changing an id therefore means
 * changing each reference to it.
 */
#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

namespace qor::testing {

// A small export tree written by hand: one swiss group of two entries with an
// open match shown on court 1; the player_name entry is paused and removed.
inline constexpr char kSmallTree[] = R"({
  "_id": "t1", "sport": "table_soccer", "name": "Cup", "options": {"matchAnnouncement": "automatic"},
  "state": "running", "adminIds": ["u2"],
  "disciplines": [{
    "_id": "d1", "name": "Singles", "shortName": "S", "entryType": "single", "finished": false,
    "stages": [{
      "_id": "s1", "name": "Preliminary", "state": "running", "options": {"pointsForWin": 2, "pointsForDraw": 1},
      "tournamentMode": "swiss",
      "groups": [{
        "_id": "g1", "name": "A", "order": 0, "state": "running", "tournamentMode": "swiss",
        "options": {"pointsForWin": 2, "pointsForDraw": 1},
        "standingsConfig": {"columns": [{"_id": "points", "sort": true, "visible": true, "hash": "x"}],
                            "direction": "rtl", "hidePaused": false, "hideRemoved": false},
        "rounds": [{"_id": "r1", "index": 0, "name": "1", "matches": [
          {"_id": "m1", "entries": ["p1", "p2"], "entryIds": ["p1", "p2"], "state": "running", "encounters": [],
           "adminConfirmation": false}
        ]}],
        "standings": [{"_id": "g1_p1", "entryId": "p1", "startIndex": 1},
                      {"_id": "g1_p2", "entryId": "p2", "startIndex": 0}]
      }]
    }],
    "entryIds": ["p1", "p2"]
  }],
  "version": 21,
  "courts": [{"_id": "c1", "name": "1", "number": 1, "active": true,
              "currentStageId": "s1", "currentGroupId": "g1", "currentMatchId": "m1"}],
  "entries": [
    {"_id": "p1", "type": "player", "name": ["Ann van Lee"], "paused": false, "removed": false},
    {"_id": "p2", "type": "player_name", "name": ["Ben"], "paused": true, "removed": true}
  ],
  "reannouncements": []
})";

// Parses again on each call, so a test can alter or remove fields in its own tree to build a
// variant. The startIndex values run against the entry order, p1 having 1 and p2 having 0, so code
// that mixes up the two orders shows up.
inline Json smallTree() {
    return parseJson(kSmallTree);
}

}  // namespace qor::testing
