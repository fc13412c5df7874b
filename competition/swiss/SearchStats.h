#pragma once

namespace qor::swiss {

// How often one kind of search ran and how many steps it took in all.
struct SearchTally {
    long long searches = 0;
    long long steps = 0;

    void add(long long searchSteps) {
        ++searches;
        steps += searchSteps;
    }
};

// The searching one draw did, by kind; a caller that wants the figures
// passes one in, so the steps can be compared between versions of the search.
struct SearchStats {
    SearchTally probes;      // a chosen entry forced to the bye
    SearchTally windows;     // a score window with the bye candidates
    SearchTally lookAheads;  // a further round checked after a proposed one
    SearchTally lastResort;  // any unmet pair and any bye

    long long totalSteps() const { return probes.steps + windows.steps + lookAheads.steps + lastResort.steps; }
};

}  // namespace qor::swiss
