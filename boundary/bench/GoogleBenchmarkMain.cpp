/*
 * Registers each case under its name with Google Benchmark, which then runs them and prints any
 * figures a case reports as counters.
 */
#include <benchmark/benchmark.h>

#include "boundary/bench/BenchCase.h"
#include "engine/log/LoggerFactory.h"

int main(int argc, char** argv) {
    // Info lines would time the console, not the engine.
    qor::LoggerFactory::setLogLevel("warn");
    for (const auto& benchCase : qor::bench::engineBenchCases()) {
        benchmark::RegisterBenchmark(benchCase.name.c_str(), [benchCase](benchmark::State& state) {
            // Runs before the state loop, so building the input is not timed.
            auto body = benchCase.prepare();
            for (auto _ : state) body();
            if (!benchCase.figures) return;
            for (const auto& [name, value] : *benchCase.figures) state.counters[name] = value;
        });
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
