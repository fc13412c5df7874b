#pragma once

#include <string>

#include "engine/json/Json.h"

namespace qor::standings {

// The counters and tie-break values of one standings key: an entry, a player
// of a drawn team, or the drawn team itself.
struct StandingStats {
    int matches = 0;  // a rated bye counts
    double points = 0;
    double pointsPerMatch = 0;
    double correctedPointsPerMatch = 0;
    bool hasCorrectedValue = false;
    int matchesWon = 0;
    int matchesLost = 0;
    int matchesDraw = 0;
    int matchesDiff = 0;
    int setsWon = 0;
    int setsLost = 0;
    int setsDiff = 0;
    int encounterWon = 0;
    int encounterLost = 0;
    int encounterDraw = 0;
    int encounterDiff = 0;
    int goals = 0;
    int goalsIn = 0;
    int goalsDiff = 0;
    double bh1 = 0;
    double bh2 = 0;
    double averageBh1 = 0;
    double averageBh2 = 0;
    double sb = 0;
    Json opponents = Json::object();  // opponent key -> wins minus losses against it
    int lives = 0;
    int rank = -1;
    int result = -1;
    int prelimResult = -1;
    int lastRound = -1;
    int firstRound = -1;
    bool finalResult = false;

    // Head-to-head: wins minus losses against the opponent key.
    void addHeadToHead(const std::string& opponentKey, int change);
    // The differences and points per match from the counters.
    void updateDerivedValues();
    // Appends (or overwrites) every member, in the row's fixed order.
    void writeTo(Json& row) const;
};

}  // namespace qor::standings
