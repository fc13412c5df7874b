#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "competition/dyp/DrawnSides.h"
#include "competition/modes/Schedule.h"

namespace qor::testing {

// "1+5:3+7 9": a match of two drawn teams and the resting player 9, the
// reverse of the bracket texts.
inline ModeRound dypRound(const std::string& text) {
    ModeRound round;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        ModeMatch match;
        std::istringstream sides(word);
        std::string side;
        while (std::getline(sides, side, ':')) {
            std::vector<EntryId> players;
            std::istringstream members(side);
            std::string member;
            while (std::getline(members, member, '+')) players.emplace_back(member);
            match.push_back(drawnSide(players));
        }
        round.push_back(match);
    }
    return round;
}

}  // namespace qor::testing
