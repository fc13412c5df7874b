#!/usr/bin/env bash
# The same engine suite compiled to WebAssembly with emscripten, run under node.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== engine (WebAssembly)"
if ! { qor_configure_wasm && qor_cmake_build "$QOR_BUILD/wasm" -j "$QOR_JOBS"; }; then
  qor_record engine-wasm 0 1
  exit 1
fi
qor_built engine-wasm
# The cases ctest lists, many to a node process (each process first compiles the whole test module).
log="$(mktemp)"
node "$QOR_ROOT/scripts/gtest-batches.mjs" "$QOR_BUILD/wasm" "$QOR_JOBS" 2>&1 | tee "$log"
status="${PIPESTATUS[0]}"
qor_record_summary engine-wasm "$log"
counted=$?
rm -f "$log"
[ "$status" -eq 0 ] && [ "$counted" -eq 0 ]
