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

std::vector<BenchCase> engineBenchCases();

// Keeps the optimiser from dropping a result.
void keep(std::size_t value);

}  // namespace qor::bench
