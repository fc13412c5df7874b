/*
 * Pairs up all entries of a graph, with one bye when their number is odd, by a backtracking search
 * under a step cap. The entry function settles who may rest, rejects graphs with too many odd
 * components and runs the search, a second time with any bye allowed if the preferred candidates
 * led nowhere and the options permit it. The search keeps one frame per decision; placing an entry
 * lowers its partners' free counts and undoing it raises them again, so the counts steer each next
 * pick.
 */
#include "competition/swiss/PerfectMatching.h"

#include <algorithm>
#include <cstddef>

namespace qor::swiss {
namespace {

// A frame's choice shares one int with partner indices, so both markers must stay negative and
// distinct.
constexpr int kNoChoice = -1;
constexpr int kByeChoice = -2;

// Components of odd size need a bye each; more of them than byes cannot be completed.
int oddComponents(const MatchingGraph& graph) {
    const int size = graph.size();
    std::vector<char> seen(static_cast<std::size_t>(size), 0);
    std::vector<int> queue;
    int odd = 0;
    for (int start = 0; start < size; ++start) {
        if (seen[start]) continue;
        seen[start] = 1;
        // Nothing is popped from the queue: it ends up holding the whole component, so its size
        // gives the parity.
        queue.assign(1, start);
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const int entry = queue[next];
            for (const int partner : graph.neighbours[entry]) {
                if (seen[partner] || !graph.allows(entry, partner)) continue;
                seen[partner] = 1;
                queue.push_back(partner);
            }
        }
        if (queue.size() % 2 == 1) ++odd;
    }
    return odd;
}

// One depth-first search, kept on an explicit stack so that deep rounds of
// many entries cannot exhaust the call stack. Free-partner counts are kept up
// to date on every placement instead of being recounted per step.
class Search {
public:
    Search(const MatchingGraph& graph, const MatchingOptions& options, const std::vector<char>& mayBye)
        : graph_(graph),
          options_(options),
          mayBye_(mayBye),
          size_(graph.size()),
          placed_(static_cast<std::size_t>(size_), 0),
          freePartners_(static_cast<std::size_t>(size_), 0) {
        for (int entry = 0; entry < size_; ++entry) {
            for (const int partner : graph_.neighbours[entry]) {
                if (graph_.allows(entry, partner)) ++freePartners_[entry];
            }
        }
        byeNeeded_ = size_ % 2 == 1;
    }

    MatchingResult run() {
        // This bye is placed before the first frame exists, so backtracking does not undo it.
        restSoleByeCandidate();
        MatchingResult result;
        bool descend = true;
        while (true) {
            if (descend) {
                descend = false;
                // A step is one descent, counted before the completeness test; partners skipped
                // inside nextChoice cost none.
                if (++result.steps > options_.maxSteps) {
                    result.outcome = MatchingOutcome::CapExceeded;
                    return result;
                }
                if (placedCount_ == size_) {
                    // A refused round leaves descend false, so the code below backs out of the
                    // last decision and looks for another round.
                    if (!options_.accept || options_.accept(pairs_, bye_)) {
                        result.outcome = MatchingOutcome::Found;
                        result.pairs = pairs_;
                        result.bye = bye_;
                        return result;
                    }
                } else {
                    frames_.push_back(Frame{mostConstrained(), 0, kNoChoice});
                }
            }
            if (frames_.empty()) {
                result.outcome = MatchingOutcome::Infeasible;
                return result;
            }
            descend = nextChoice(frames_.back());
            if (!descend) frames_.pop_back();
        }
    }

private:
    struct Frame {
        int entry;
        std::size_t nextPartner;
        int choice;
    };

    // Undoes the frame's last choice and makes its next one; false when none is left.
    bool nextChoice(Frame& frame) {
        const int entry = frame.entry;
        // The undo must come before the scan: placing the entry again while it still counts as
        // placed would lower its partners' counts twice.
        if (frame.choice >= 0) {
            unplace(frame.choice);
            unplace(entry);
            pairs_.pop_back();
        } else if (frame.choice == kByeChoice) {
            // A bye is tried after the partners have run out, so nothing is left to try once it is
            // undone.
            unplace(entry);
            bye_ = -1;
            return false;
        }
        const std::span<const int> partners = graph_.neighbours[entry];
        while (frame.nextPartner < partners.size()) {
            const int partner = partners[frame.nextPartner++];
            if (placed_[partner] || !graph_.allows(entry, partner)) continue;
            place(entry);
            place(partner);
            pairs_.emplace_back(entry, partner);
            frame.choice = partner;
            return true;
        }
        if (byeNeeded_ && bye_ < 0 && mayBye_[entry]) {
            place(entry);
            bye_ = entry;
            frame.choice = kByeChoice;
            return true;
        }
        frame.choice = kNoChoice;
        return false;
    }

    // Whoever alone may rest rests in every complete round; deciding that
    // first spares the search from learning it by backtracking.
    void restSoleByeCandidate() {
        if (!byeNeeded_ || std::count(mayBye_.begin(), mayBye_.end(), 1) != 1) return;
        const int candidate = static_cast<int>(std::find(mayBye_.begin(), mayBye_.end(), 1) - mayBye_.begin());
        place(candidate);
        bye_ = candidate;
    }

    // The first free entry with the fewest free partners.
    int mostConstrained() const {
        int best = -1;
        for (int entry = 0; entry < size_; ++entry) {
            if (placed_[entry]) continue;
            if (best < 0 || freePartners_[entry] < freePartners_[best]) {
                best = entry;
                // Zero cannot be beaten, and such an entry can only rest or force a step back, so
                // the scan stops.
                if (freePartners_[best] == 0) break;
            }
        }
        return best;
    }

    void place(int entry) {
        placed_[entry] = 1;
        ++placedCount_;
        adjustPartners(entry, -1);
    }

    void unplace(int entry) {
        placed_[entry] = 0;
        --placedCount_;
        adjustPartners(entry, 1);
    }

    // Walking the placed entry's own list reaches everyone who counts it as a partner, provided
    // that neighbours and excluded are both symmetric; a one-sided exclusion would make the counts
    // wrong.
    void adjustPartners(int entry, int by) {
        for (const int partner : graph_.neighbours[entry]) {
            if (graph_.allows(entry, partner)) freePartners_[partner] += by;
        }
    }

    const MatchingGraph& graph_;
    const MatchingOptions& options_;
    const std::vector<char>& mayBye_;
    // Must be declared before placed_ and freePartners_, whose initialisers read it, since members
    // are initialised in declaration order.
    int size_;
    bool byeNeeded_ = false;
    std::vector<char> placed_;
    std::vector<int> freePartners_;
    int placedCount_ = 0;
    std::vector<Pair> pairs_;
    int bye_ = -1;
    std::vector<Frame> frames_;
};

}  // namespace

MatchingResult findPerfectMatching(const MatchingGraph& graph, const MatchingOptions& options) {
    const int size = graph.size();
    const bool byeNeeded = size % 2 == 1;
    std::vector<char> mayBye(static_cast<std::size_t>(size), byeNeeded ? 1 : 0);
    bool restricted = false;
    if (byeNeeded && options.byeCandidates) {
        if (!options.byeCandidates->empty()) {
            mayBye.assign(mayBye.size(), 0);
            for (const int candidate : *options.byeCandidates) mayBye[candidate] = 1;
            restricted = true;
        } else if (options.strictBye) {
            // The default result reports Infeasible with zero steps: a bye is needed but nobody
            // may take it.
            return {};
        }
    }
    // Components of 3, 3 and 2 entries make 8 in all, so no bye is due, yet two are odd. Without
    // this test the search would have to exhaust its choices to find that out.
    if (oddComponents(graph) > (byeNeeded ? 1 : 0)) return {};

    MatchingResult result = Search(graph, options, mayBye).run();
    // CapExceeded is returned as it is, since it does not prove that the preferred byes are
    // impossible.
    if (result.outcome != MatchingOutcome::Infeasible || !restricted || options.strictBye) return result;

    mayBye.assign(mayBye.size(), 1);
    MatchingResult anyBye = Search(graph, options, mayBye).run();
    anyBye.steps += result.steps;
    return anyBye;
}

}  // namespace qor::swiss
