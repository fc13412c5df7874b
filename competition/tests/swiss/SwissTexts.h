/*
 * Turns short texts into the rounds and entry lists of the Swiss tests, so that one line shows a
 * whole group.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "competition/modes/Schedule.h"

namespace qor::swiss::testing {

// "a:b c:d e": two matches and a bye, the reverse of the bracket texts.
inline ModeRound roundOf(const std::string& text) {
    ModeRound round;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        ModeMatch match;
        std::size_t start = 0;
        while (true) {
            const std::size_t colon = word.find(':', start);
            // Without a further colon the count reaches past the end and substr stops at the end
            // of the word, so the last side, or the single side of a bye, still gets its name.
            match.push_back(MatchSide{EntryId(word.substr(start, colon - start))});
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
        round.push_back(match);
    }
    return round;
}

inline std::vector<EntryId> idsOf(const std::string& text) {
    std::vector<EntryId> ids;
    std::istringstream words(text);
    std::string word;
    while (words >> word) ids.emplace_back(word);
    return ids;
}

}  // namespace qor::swiss::testing
