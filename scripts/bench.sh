#!/usr/bin/env bash
# Benchmarks, run by hand: the native Google Benchmark cases, then the same
# cases compiled to WebAssembly and timed under node by our own driver.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
bash "$QOR_ROOT/scripts/install-deps.sh"

cmake -S "$QOR_ROOT" -B "$QOR_BUILD/bench-native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQOR_BUILD_BENCHMARKS=ON -DQOR_BUILD_SHELL=OFF >/dev/null
cmake --build "$QOR_BUILD/bench-native" -j "$QOR_JOBS" --target qor_engine_bench qor_engine_timing
echo "== native (Google Benchmark)"
"$QOR_BUILD/bench-native/boundary/bench/qor_engine_bench" "$@"
echo "== native (timing driver)"
"$QOR_BUILD/bench-native/boundary/bench/qor_engine_timing"

emcmake cmake -S "$QOR_ROOT" -B "$QOR_BUILD/bench-wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DQOR_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$QOR_BUILD/bench-wasm" -j "$QOR_JOBS" --target qor_engine_timing
echo "== WebAssembly under node (timing driver)"
node "$QOR_BUILD/bench-wasm/boundary/bench/qor_engine_timing.js"
