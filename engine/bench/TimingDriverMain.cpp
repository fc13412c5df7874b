// The benchmark cases under node (WebAssembly has no Google Benchmark): each
// case runs a fixed number of times on the steady clock and the median is
// printed, so figures can be set beside the native ones. A slow case may ask
// for fewer runs; the figures a case reports follow its line. Arguments: the
// number of runs, then optionally a text the case names must contain.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/bench/BenchCase.h"

namespace {

constexpr int kDefaultRuns = 21;

double medianMicroseconds(const std::function<void()>& body, int runs) {
    std::vector<double> samples;
    body();  // warm-up
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    std::printf("%-48s %14s\n", "case", "median (us)");
    const std::string only = argc > 2 ? argv[2] : "";
    for (const auto& benchCase : qor::bench::engineBenchCases()) {
        if (benchCase.name.find(only) == std::string::npos) continue;
        auto body = benchCase.prepare();
        const int caseRuns = benchCase.runs > 0 ? std::min(benchCase.runs, runs) : runs;
        std::printf("%-48s %14.3f\n", benchCase.name.c_str(), medianMicroseconds(body, caseRuns));
        if (!benchCase.figures) continue;
        for (const auto& [name, value] : *benchCase.figures) std::printf("    %-44s %14.3f\n", name.c_str(), value);
    }
    return 0;
}
