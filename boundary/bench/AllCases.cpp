/*
 * Joins the case lists of all seven factories into one, foundation cases first and manager cases
 * last, moving each case instead of copying it.
 */
#include <utility>
#include <vector>

#include "boundary/bench/BenchCase.h"

namespace qor::bench {

std::vector<BenchCase> engineBenchCases() {
    std::vector<BenchCase> cases = foundationBenchCases();
    for (auto* more : {changeBenchCases, readerBenchCases, replayBenchCases, standingsBenchCases, swissBenchCases,
                       managerBenchCases}) {
        for (BenchCase& benchCase : more()) cases.push_back(std::move(benchCase));
    }
    return cases;
}

}  // namespace qor::bench
