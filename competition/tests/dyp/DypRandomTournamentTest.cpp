/*
 * Plays drawn-partner tournaments with seeded random choices and checks rules that hold for any
 * draw, rather than fixed results. One playRound call changes who is present, may draw matches
 * ahead, finishes the running matches, draws what is still needed and checks the newest round. The
 * schedule and its results are two parallel lists that must grow together. A second test calls the
 * team builder directly to check that partners stay new while that is possible. Each failure names
 * its seed, which is enough to replay it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "competition/dyp/DrawnSides.h"
#include "competition/dyp/DypTeamBuilder.h"
#include "competition/dyp/MonsterDypPreDraw.h"
#include "competition/modes/MonsterDypMode.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/SeededRandomSource.h"
#include "competition/tests/dyp/DypTexts.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/testing/FakeScheduler.h"

namespace qor {
namespace {

// Counts pairs on the same side that were already partners in the given history, so a side of
// three contributes up to three pairs. The history must not contain the round itself, or its own
// pairs would count as repeats.
int repeatedPartnerPairs(const ModeRound& round, const swiss::RoundHistory& before) {
    int repeated = 0;
    for (const ModeMatch& match : round) {
        // Players resting together are not partners, so a match with one side is left out.
        if (!isTwoSidedMatch(match)) continue;
        for (const MatchSide& side : match) {
            const std::vector<EntryId> team = sidePlayers(side);
            for (std::size_t a = 0; a < team.size(); ++a) {
                for (std::size_t b = a + 1; b < team.size(); ++b) {
                    if (before.withMatrix.get(team[a], team[b]) > 0) ++repeated;
                }
            }
        }
    }
    return repeated;
}

// A drawn-partner group played with random results, pauses, late players
// and, when asked, matches drawn ahead.
class RandomDypTournament {
public:
    // Picks 4 to 40 players, teams of two or three, and two independent switches. The dice are
    // read in a fixed order, so adding or moving a roll changes the tournament that every seed
    // stands for. The context is built from the scheduler and the random source, so both must stay
    // declared before it.
    explicit RandomDypTournament(std::uint32_t seed)
        : dice_(seed), random_(seed), context_{scheduler_, random_} {
        const int players = 4 + static_cast<int>(dice_() % 37);
        roster_ = testing::numberedIds(static_cast<std::size_t>(players), "p");
        options_ = StageOptions::defaults();
        options_.numPlayersPerTeam = 2 + static_cast<int>(dice_() % 2);
        options_.preventByes = dice_() % 2 == 0;
        options_.preDrawMatches = dice_() % 2 == 0;
    }

    std::string describe() const {
        return std::to_string(roster_.size()) + " players, teams of " + std::to_string(teamSize()) +
               (options_.preventByes.value_or(false) ? ", no byes" : "") +
               (options_.preDrawMatches.value_or(false) ? ", drawn ahead" : "");
    }

    // The order matters: pauses and late arrivals are settled before the player list is taken,
    // matches are drawn ahead while the running round is unfinished, and a regular draw follows
    // only after all results are in.
    void playRound() {
        changePauses();
        checkInLatePlayers();
        // The list is taken once and used for the whole round, because each call to activePlayers
        // shuffles again and moves the dice on.
        const std::vector<EntryId> players = activePlayers();
        const std::size_t roundsBefore = rounds_.size();
        drewAhead_ = false;
        if (options_.preDrawMatches.value_or(false) && !rounds_.empty()) drawAhead(players);
        finishRunningRound();
        const std::optional<int> partial = mode_.partialRoundIndex(players, rounds_);
        // Three outcomes are possible after drawing ahead. A partly drawn round is completed, a
        // round drawn whole is left alone, and if nothing was added a new round is drawn.
        if (partial || rounds_.size() == roundsBefore) {
            const Schedule drawn = testing::await(
                scheduler_, mode_.newRound(context_, players, rounds_, winners_, options_, EntryType::MonsterDyp, {}));
            ASSERT_EQ(drawn.size(), 1u) << "no round for " << players.size() << " players";
            // The drawn matches join the partial round if there is one, otherwise they open a new
            // round at the end.
            add(drawn.front(), partial ? *partial : static_cast<int>(rounds_.size()));
        }
        // The number of resting players is checked only for a round drawn in one go, not for one
        // put together from matches drawn ahead.
        checkRound(rounds_.back(), players, rounds_.size() == roundsBefore + 1 && !drewAhead_);
    }

private:
    int teamSize() const { return options_.numPlayersPerTeam.value_or(1); }

    // Each player has a one in eight chance of switching between paused and active. Pauses are
    // then lifted until at least four players are active.
    void changePauses() {
        for (const EntryId& player : roster_) {
            if (dice_() % 8 != 0) continue;
            // erase returns 0 when the player was not paused, and only then is the player added,
            // so one roll works in both directions.
            if (!paused_.erase(player)) paused_.insert(player);
        }
        while (roster_.size() - paused_.size() < 4) paused_.erase(paused_.begin());
    }

    // Once there is a round, one call in four brings one to three late players. The mode returns
    // the whole schedule with them placed, and the rounds that differ replace the stored ones.
    void checkInLatePlayers() {
        if (rounds_.empty() || dice_() % 4 != 0) return;
        const std::vector<EntryId> late =
            testing::numberedIds(1 + dice_() % 3, "late", static_cast<int>(roster_.size()));
        const Schedule placed = mode_.lateCheckIn(context_, activePlayers(), rounds_, late, options_, winners_);
        ASSERT_EQ(placed.size(), rounds_.size());
        for (std::size_t round = 0; round < placed.size(); ++round) {
            if (placed[round] == rounds_[round]) continue;
            // Results and matches must line up before the resize below, otherwise results would
            // end up beside the wrong matches.
            ASSERT_EQ(winners_[round].size(), rounds_[round].size());
            checkNoPlayerTwice(placed[round]);
            // Matches already drawn keep their places; the rest match moves to the end.
            winners_[round].resize(placed[round].size());
            rounds_[round] = placed[round];
        }
        // The late players join the roster last, so the active list given to the check-in above
        // holds only those who were there before.
        roster_.insert(roster_.end(), late.begin(), late.end());
    }

    // Shuffling makes sure the draw does not rely on roster order. It also advances the dice,
    // which is why the method is not const.
    std::vector<EntryId> activePlayers() {
        std::vector<EntryId> active;
        for (const EntryId& player : roster_) {
            if (!paused_.contains(player)) active.push_back(player);
        }
        std::shuffle(active.begin(), active.end(), dice_);
        return active;
    }

    // Finishes about half of the running round and then asks up to three times for matches of the
    // next one. It stops early when there is no proposal or when the next round is complete.
    void drawAhead(const std::vector<EntryId>& players) {
        finishSomeMatches(MonsterDypPreDraw::getRoundState(players, rounds_).running);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const DypRoundState state = MonsterDypPreDraw::getRoundState(players, rounds_);
            // The history ends with the running round. Matches of the next round that were drawn
            // ahead earlier are left out, so partners are compared only with rounds already in
            // play.
            const swiss::RoundHistory before(players, Schedule(rounds_.begin(), rounds_.begin() + state.running + 1),
                                             {});
            const std::optional<PreDrawProposal> proposal = testing::await(
                scheduler_,
                mode_.preDrawMatches(context_, players, rounds_, winners_, EntryType::MonsterDyp, options_));
            if (!proposal) return;
            drewAhead_ = true;
            ASSERT_EQ(proposal->roundIndex, state.next);
            const std::size_t running = static_cast<std::size_t>(state.running);
            // While the running round is unfinished, a proposal must be a single match without
            // repeated partners. Once it is finished, the whole next round may come at once and
            // neither limit applies.
            if (!MonsterDypPreDraw::roundComplete(rounds_[running], winners_[running])) {
                ASSERT_EQ(proposal->matches.size(), 1u);
                EXPECT_EQ(repeatedPartnerPairs(proposal->matches, before), 0)
                    << testing::roundTexts({proposal->matches}).front();
            }
            add(proposal->matches, proposal->roundIndex);
            // A finished round got the whole next one.
            if (!mode_.partialRoundIndex(players, rounds_)) return;
        }
    }

    // An index equal to the number of rounds opens a new one, a smaller index appends to that
    // round, and a larger one would reach past the end. Resizing the results keeps existing ones:
    // adding three matches to a round of one leaves its result first, followed by three empty
    // ones.
    void add(const ModeRound& matches, int roundIndex) {
        if (roundIndex == static_cast<int>(rounds_.size())) {
            rounds_.emplace_back();
            winners_.emplace_back();
        }
        ModeRound& round = rounds_[static_cast<std::size_t>(roundIndex)];
        round.insert(round.end(), matches.begin(), matches.end());
        winners_[static_cast<std::size_t>(roundIndex)].resize(round.size());
    }

    // A negative index means no round is running. Rest matches never receive a result here, though
    // they still use up a roll.
    void finishSomeMatches(int round) {
        if (round < 0) return;
        for (std::size_t match = 0; match < rounds_[round].size(); ++match) {
            if (dice_() % 2 == 0 && isTwoSidedMatch(rounds_[round][match])) winners_[round][match] = result();
        }
    }

    // Goes through all rounds but fills only empty results, so those set before drawing ahead
    // remain as they were.
    void finishRunningRound() {
        for (std::size_t round = 0; round < rounds_.size(); ++round) {
            for (std::size_t match = 0; match < rounds_[round].size(); ++match) {
                if (!winners_[round][match] && isTwoSidedMatch(rounds_[round][match])) {
                    winners_[round][match] = result();
                }
            }
        }
    }

    // Yields -1, 0 or 1 by shifting the remainder 0 to 2 down by one.
    int result() { return static_cast<int>(dice_() % 3) - 1; }

    static void checkNoPlayerTwice(const ModeRound& round) {
        std::set<EntryId> seen;
        for (const ModeMatch& match : round) {
            for (const EntryId& player : matchPlayers(match)) {
                EXPECT_TRUE(seen.insert(player).second) << player.str() << " twice in " << testing::roundTexts({round})[0];
            }
        }
    }

    // Every listed player must be placed, nobody twice, with at most one rest match and that one
    // at the end. The number of resting players is checked only if the round was drawn in one go.
    void checkRound(const ModeRound& round, const std::vector<EntryId>& players, bool drawnAtOnce) {
        const std::string text = testing::roundTexts({round}).front();
        checkNoPlayerTwice(round);
        const std::vector<EntryId> placed = MonsterDypPreDraw::playersInRound(round);
        for (const EntryId& player : players) {
            EXPECT_NE(std::find(placed.begin(), placed.end(), player), placed.end()) << player.str() << " left out";
        }
        const auto byes = std::count_if(round.begin(), round.end(), [](const ModeMatch& match) {
            return match.size() == 1;
        });
        ASSERT_LE(byes, 1) << text;
        if (byes == 1) {
            EXPECT_EQ(round.back().size(), 1u) << text;
        }
        if (!drawnAtOnce) return;
        const int count = static_cast<int>(players.size());
        const bool withoutByes =
            options_.preventByes.value_or(false) && DypTeamBuilder::canDrawWithoutByes(count, teamSize());
        const int resting = byes == 1 ? static_cast<int>(matchPlayers(round.back()).size()) : 0;
        // Without special handling, the players who do not fill a match of two full teams rest:
        // eleven players in teams of two leave 11 % 4 = 3. If byes are to be prevented and the
        // count allows it, nobody rests.
        EXPECT_EQ(resting, withoutByes ? 0 : count % (2 * teamSize())) << text;
    }

    // The test's own choices and the mode's draws use separate generators with the same seed, so a
    // draw that consumes more random numbers does not advance the dice.
    std::mt19937 dice_;
    testing::SeededRandomSource random_;
    testing::FakeScheduler scheduler_;
    DrawContext context_;
    MonsterDypMode mode_;
    StageOptions options_;
    std::vector<EntryId> roster_;
    std::set<EntryId> paused_;
    // winners_[r][m] belongs to rounds_[r][m] and is empty while that match has no result. Code
    // that lengthens a round must lengthen its results too.
    Schedule rounds_;
    Winners winners_;
    bool drewAhead_ = false;
};

TEST(DypRandomTournament, EveryRoundPlacesEveryActivePlayerOnce) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        RandomDypTournament tournament(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + tournament.describe());
        // A fatal assertion inside playRound leaves only the function it stands in, so the loop
        // checks for one itself and does not play on with a broken schedule.
        for (int round = 0; round < 5 && !::testing::Test::HasFatalFailure(); ++round) tournament.playRound();
    }
}

TEST(DypRandomTournament, PartnersDoNotRepeatWhileNewOnesRemain) {
    // After r rounds every player of n still has n - 1 - r unused partners; a
    // round of new pairs exists while that is at least n / 2.
    for (const int players : {8, 12}) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            testing::SeededRandomSource random(seed);
            const std::vector<EntryId> ids = testing::numberedIds(static_cast<std::size_t>(players));
            Schedule rounds;
            // For 8 players this runs four rounds, as 8 - 1 - 3 = 4 still reaches 8 / 2. For 12
            // players it runs six.
            for (int round = 0; players - 1 - round >= players / 2; ++round) {
                const ModeRound drawn = DypTeamBuilder::calculateRound(random, ids, rounds, 2, false);
                EXPECT_EQ(repeatedPartnerPairs(drawn, swiss::RoundHistory(ids, rounds, {})), 0)
                    << players << " players, seed " << seed << ", round " << round << ": "
                    << testing::roundTexts({drawn}).front();
                // The round is stored only after the check, so it is compared with earlier rounds
                // and not with itself.
                rounds.push_back(drawn);
            }
        }
    }
}

}  // namespace
}  // namespace qor
