#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qor::bench {

// One benchmark: prepare builds its input outside the measurement and returns
// the body that is timed. Both drivers (Google Benchmark natively, our timing
// driver under node) run the same cases.
struct BenchCase {
    // Named figures of the last run, such as search steps, printed beside the time.
    using Figures = std::vector<std::pair<std::string, double>>;

    using Prepare = std::function<std::function<void()>()>;

    BenchCase(std::string caseName, Prepare prepareBody, std::shared_ptr<const Figures> caseFigures = nullptr,
              int caseRuns = 0)
        : name(std::move(caseName)), prepare(std::move(prepareBody)), figures(std::move(caseFigures)), runs(caseRuns) {}

    std::string name;
    Prepare prepare;
    // Filled by the body when the case reports more than its time.
    std::shared_ptr<const Figures> figures;
    // How often the timing driver runs the case; 0 leaves it to the driver (for slow cases).
    int runs = 0;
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
// Swiss pairing of a later round in large fields.
std::vector<BenchCase> swissBenchCases();
// A whole tournament run through the TournamentManager.
std::vector<BenchCase> managerBenchCases();

// Keeps the optimiser from dropping a result.
void keep(std::size_t value);

}  // namespace qor::bench
