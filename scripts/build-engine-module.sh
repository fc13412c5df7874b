#!/usr/bin/env bash
# Builds the engine's WebAssembly module and puts it, with its typings, into
# the web application's sources (web/src/engine/native/, not committed). The
# files are copied only when they changed, so the web build's input check
# sees a change only then.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
[ -f "$QOR_BUILD/wasm/build.ninja" ] || qor_configure_wasm
cmake --build "$QOR_BUILD/wasm" -j "$QOR_JOBS" --target qor_engine_module >/dev/null
target="$QOR_WEB/src/engine/native"
mkdir -p "$target"
for file in engine-module.mjs engine-module.d.mts; do
  cmp -s "$QOR_BUILD/wasm/boundary/wasm/$file" "$target/$file" || cp "$QOR_BUILD/wasm/boundary/wasm/$file" "$target/$file"
done
