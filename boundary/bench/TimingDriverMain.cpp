// The benchmark cases under node (WebAssembly has no Google Benchmark): each
// case runs a fixed number of times on the steady clock and the minimum,
// median, 95th percentile and maximum are printed, so figures can be set
// beside the native ones (a worst-round goal needs the maximum). A slow case
// may ask for fewer runs; the figures a case reports follow its line.
// Arguments: the number of runs, then optionally a text the case names must contain.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "boundary/bench/BenchCase.h"
#include "engine/log/LoggerFactory.h"

namespace {

constexpr int kDefaultRuns = 21;

std::vector<double> sortedMicroseconds(const std::function<void()>& body, int runs) {
    std::vector<double> samples;
    body();  // warm-up
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples;
}

// The sample at this fraction of the sorted runs (nearest rank).
double rank(const std::vector<double>& sorted, double fraction) {
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    // Info lines would time the console, not the engine.
    qor::LoggerFactory::setLogLevel("warn");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    std::printf("%-48s %12s %12s %12s %12s\n", "case (us)", "min", "median", "p95", "max");
    const std::string only = argc > 2 ? argv[2] : "";
    for (const auto& benchCase : qor::bench::engineBenchCases()) {
        if (benchCase.name.find(only) == std::string::npos) continue;
        const int caseRuns = benchCase.runs > 0 ? std::min(benchCase.runs, runs) : runs;
        std::vector<double> samples;
        try {
            samples = sortedMicroseconds(benchCase.prepare(), caseRuns);
        } catch (const std::exception& error) {  // one failing case leaves the others their figures
            std::printf("%-48s failed: %s\n", benchCase.name.c_str(), error.what());
            continue;
        }
        std::printf("%-48s %12.3f %12.3f %12.3f %12.3f\n", benchCase.name.c_str(), samples.front(),
                    rank(samples, 0.5), rank(samples, 0.95), samples.back());
        if (!benchCase.figures) continue;
        for (const auto& [name, value] : *benchCase.figures) std::printf("    %-44s %12.3f\n", name.c_str(), value);
    }
    return 0;
}
