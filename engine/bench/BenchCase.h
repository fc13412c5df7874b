#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qor::bench {

// One benchmark: prepare builds its input outside the measurement and returns
// the body that is timed. Both drivers (Google Benchmark natively, our timing
// driver under node) run the same cases.
struct BenchCase {
    std::string name;
    std::function<std::function<void()>()> prepare;
};

// Every case, as the drivers run them.
std::vector<BenchCase> engineBenchCases();
// Ids, hashes and the document store.
std::vector<BenchCase> foundationBenchCases();
// The change handler applying recorded changes.
std::vector<BenchCase> changeBenchCases();
// Reader queries over a running tournament.
std::vector<BenchCase> readerBenchCases();
// Loading a tournament from its transaction log.
std::vector<BenchCase> replayBenchCases();
// The standings service over a played group.
std::vector<BenchCase> standingsBenchCases();

// Keeps the optimiser from dropping a result.
void keep(std::size_t value);

}  // namespace qor::bench
