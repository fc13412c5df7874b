#!/usr/bin/env bash
# The engine's test suite, built natively with g++.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== engine (native)"
if ! { qor_configure_native Debug && qor_cmake_build "$QOR_BUILD/native" -j "$QOR_JOBS"; }; then
  qor_record engine-native 0 1
  exit 1
fi
qor_built engine-native
qor_ctest engine-native "$QOR_BUILD/native"
