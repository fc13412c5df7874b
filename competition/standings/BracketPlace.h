#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/records/Match.h"

namespace qor::standings {

// The place a bracket gives a row, and whether it can still change.
struct BracketPlace {
    int result = 0;
    bool final = false;

    friend bool operator==(const BracketPlace&, const BracketPlace&) = default;
};

// Places by standings key.
using BracketPlaces = std::map<std::string, BracketPlace>;

// 0 or 1 for the side with more points; none without points or on equal points.
std::optional<int> sideWithMostPoints(const Match& match);

// A match of one side only.
bool isByeMatch(const Match& match);

// Gives the place to every standings key of the side.
void placeSide(BracketPlaces& places, const MatchSide& side, BracketPlace place);

}  // namespace qor::standings
