#!/usr/bin/env bash
# Fuzzes the import of tournament files, run by hand: builds one fuzz target
# with clang-14's libFuzzer and the address and undefined-behaviour sanitizers
# in a build folder of its own, then fuzzes it from the kept corpus.
#
#   scripts/fuzz.sh <export_tree|legacy_document> [seconds] [libFuzzer flags...]
#
# New inputs are kept in <build>/<target>-found, findings (crash, leak,
# time-out) in <build>/<target>-findings; a finding belongs in
# boundary/fuzz/corpus/<target>/ once it is mended. On a shared machine pass
# at most -jobs=2.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

target="${1:?usage: scripts/fuzz.sh <export_tree|legacy_document> [seconds] [libFuzzer flags...]}"
seconds="${2:-900}"
shift $(($# >= 2 ? 2 : 1))
fuzz_build="${QOR_FUZZ_BUILD:-$QOR_BUILD/fuzz}"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$QOR_ROOT" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS="$sanitizers -O1" -DCMAKE_CXX_FLAGS="$sanitizers -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQOR_FUZZ_WITH_LIBFUZZER=ON -DQOR_BUILD_SHELL=OFF -DQOR_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$fuzz_build" -j "$QOR_JOBS" --target "qor_fuzz_$target"

found="$fuzz_build/$target-found"
findings="$fuzz_build/$target-findings"
mkdir -p "$found" "$findings"
cd "$fuzz_build"
"$fuzz_build/boundary/fuzz/qor_fuzz_$target" "$found" "$QOR_ROOT/boundary/fuzz/corpus/$target" \
  -dict="$QOR_ROOT/boundary/fuzz/$target.dict" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
  -max_len=16384 -artifact_prefix="$findings/" -print_final_stats=1 "$@"
