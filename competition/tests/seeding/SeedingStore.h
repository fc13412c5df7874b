#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "competition/modes/Schedule.h"
#include "competition/seeding/SeedingService.h"
#include "competition/standings/StandingsService.h"
#include "engine/reader/TournamentReader.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor::testing {

// For tests: a source stage s1 of discipline d1 whose groups are played out in the
// store, with standings computed by the standings service: by points, then
// goal difference.
class SeedingStore {
protected:
    void sourceStage(const std::string& mode) {
        build.tournament().discipline("d1").stage("s1", {"d1"}, StageState::Running, mode, [](Stage& stage) {
            stage.options = StageOptions::defaults();
            stage.standingsConfig.columns = {{.id = "points", .sort = true, .visible = true},
                                             {.id = "goalsDiff", .sort = true, .visible = true}};
        });
    }

    // Every entry beats every entry after it 7 : (7 - margin), so the group ranks in the order given.
    void rankedGroup(const std::string& groupId, const std::vector<std::string>& ranked, int margin) {
        addGroup(groupId, ranked);
        const std::string roundId = groupId + "-r0";
        build.round(roundId, groupId, 0);
        for (std::size_t winner = 0; winner < ranked.size(); ++winner) {
            for (std::size_t loser = winner + 1; loser < ranked.size(); ++loser) {
                won(roundId, ranked[winner], ranked[loser], 7 - margin);
            }
        }
    }

    // A poule bracket played so that the entries take the places in the
    // order given (3 or 4 entries); without a barrage result places 2 and 3
    // stay open.
    void playedPoule(const std::string& groupId, const std::vector<std::string>& byPlace, bool barragePlayed = true) {
        addGroup(groupId, byPlace);
        const std::string& first = byPlace[0];
        const std::string& second = byPlace[1];
        const std::string& third = byPlace[2];
        const std::string r0 = groupId + "-r0";
        const std::string r1 = groupId + "-r1";
        const std::string r2 = groupId + "-r2";
        build.round(r0, groupId, 0).round(r1, groupId, 1).round(r2, groupId, 2);
        if (byPlace.size() == 4) {
            won(r0, first, byPlace[3], 3);
        } else {
            build.match(nextMatchId(), r0, {EntryId(first)});
        }
        won(r0, second, third, 3, true);
        won(r1, first, second, 3);
        if (byPlace.size() == 4) {
            won(r1, third, byPlace[3], 3, true);
        } else {
            build.match(nextMatchId(), r1, {EntryId(third)});
        }
        if (barragePlayed) {
            won(r2, second, third, 3);
        } else {
            build.match(nextMatchId(), r2, {EntryId(second), EntryId(third)});
        }
    }

    void recalculate() { StandingsService::recalculateStage(reader, bed.writer, StageId("s1")); }

    SeedResult seed(const SeedRequest& request) { return service.getSeed(request); }

    static SeedRequest request(EntrySeedingMode mode, const std::optional<std::string>& groupId = std::nullopt) {
        SeedRequest request;
        request.mode = "elimination";
        request.entrySeedingMode = mode;
        request.options = StageOptions::defaults();
        if (groupId) request.source.groupId = GroupId(*groupId);
        return request;
    }

    WriterTestBed bed;
    TournamentBuilder build{bed.database};
    TournamentReader reader{bed.database};
    SequenceRandomSource random{{0}};
    SeedingService service{reader, random, StageId("s1")};

private:
    void addGroup(const std::string& groupId, const std::vector<std::string>& entries) {
        build.group(groupId, "s1", GroupState::Running);
        for (const std::string& id : entries) {
            if (!bed.database.entries.findById(EntryId(id))) build.entry(playerEntry(id));
            build.checkIn(id, "d1", "s1", groupId);
        }
    }

    // The winner is put on the left, or on the right when asked.
    void won(const std::string& roundId, const std::string& winner, const std::string& loser, int loserScore,
             bool winnerRight = false) {
        const std::vector<MatchSide> sides = winnerRight ? std::vector<MatchSide>{EntryId(loser), EntryId(winner)}
                                                         : std::vector<MatchSide>{EntryId(winner), EntryId(loser)};
        const std::array<int, 2> points =
            winnerRight ? std::array<int, 2>{loserScore, 7} : std::array<int, 2>{7, loserScore};
        build.match(nextMatchId(), roundId, sides, MatchState::Played, [&points](Match& match) {
            match.encounters = {{{points[0], points[1]}}};
            match.points = points;
        });
    }

    std::string nextMatchId() { return "m" + std::to_string(++matchCount_); }

    int matchCount_ = 0;
};

// A seed as text: "a-b" for a match, "a" for a bye, "[p1+p2]" for a drawn team; matches joined by ", ".
inline std::string seedText(const Seed& seed) {
    std::string text;
    for (const ModeMatch& match : seed) {
        if (!text.empty()) text += ", ";
        std::string sides;
        for (const MatchSide& side : match) {
            if (!sides.empty()) sides += "-";
            if (const auto* id = std::get_if<EntryId>(&side)) {
                sides += id->str();
            } else if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
                std::string team;
                for (const EntrySlot& player : *players)
                    team += (team.empty() ? "" : "+") + (player ? player->str() : "?");
                sides += "[" + team + "]";
            } else {
                sides += "?";
            }
        }
        text += sides;
    }
    return text;
}

inline std::vector<std::string> idTexts(const std::vector<EntryId>& ids) {
    std::vector<std::string> texts;
    for (const EntryId& id : ids) texts.push_back(id.str());
    return texts;
}

// The message of what `run` throws as E, or "no failure".
template <class E>
std::string failureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const E& error) {
        return error.what();
    }
    return "no failure";
}

}  // namespace qor::testing
