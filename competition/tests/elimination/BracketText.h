#pragma once

#include <string>
#include <variant>
#include <vector>

#include "competition/modes/Schedule.h"

namespace qor::testing {

// Brackets as short texts, so a failing comparison reads like the bracket:
// "a:b" a match, "a" a bye, "_" an empty place, "a+c" a drawn team, "-" a
// match without slots.
inline std::string sideText(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) return id->empty() ? "_" : id->str();
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
        std::string text;
        for (const EntrySlot& player : *players) {
            if (!text.empty()) text += "+";
            text += isFilled(player) ? player->str() : "_";
        }
        return text;
    }
    return "_";
}

inline std::string matchText(const ModeMatch& match) {
    if (match.empty()) return "-";
    std::string text;
    for (const MatchSide& side : match) {
        if (!text.empty()) text += ":";
        text += sideText(side);
    }
    return text;
}

// One text per round, its matches separated by spaces.
inline std::vector<std::string> roundTexts(const Schedule& rounds) {
    std::vector<std::string> texts;
    for (const ModeRound& round : rounds) {
        std::string text;
        for (const ModeMatch& match : round) {
            if (!text.empty()) text += " ";
            text += matchText(match);
        }
        texts.push_back(text);
    }
    return texts;
}

inline MatchSide entrySide(const std::string& id) {
    return MatchSide{EntryId(id)};
}

inline MatchSide teamSide(const std::string& first, const std::string& second) {
    return MatchSide{std::vector<EntrySlot>{EntryId(first), EntryId(second)}};
}

// Entries "1", "2" ... in rank order.
inline std::vector<MatchSide> rankedEntries(int count) {
    std::vector<MatchSide> ranked;
    for (int rank = 1; rank <= count; ++rank) ranked.push_back(entrySide(std::to_string(rank)));
    return ranked;
}

}  // namespace qor::testing
