#!/usr/bin/env bash
# The same engine suite compiled to WebAssembly with emscripten, run under node.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== engine (WebAssembly)"
if ! { qor_configure_wasm && cmake --build "$QOR_BUILD/wasm" -j "$QOR_JOBS"; }; then
  qor_record engine-wasm 0 1
  exit 1
fi
qor_ctest engine-wasm "$QOR_BUILD/wasm"
