#!/usr/bin/env bash
# The local stand-ins (user pool, synchronisation, clock, document database), tested with node's test runner.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== stand-ins"
dir="$QOR_ROOT/stand-ins"
if ! qor_npm_install "$dir"; then
  qor_record stand-ins 0 1
  exit 1
fi
qor_built stand-ins
log="$(mktemp)"
(cd "$dir" && node --test --test-concurrency=1 --test-timeout=300000 test/) 2>&1 | tee "$log"
status="${PIPESTATUS[0]}"
qor_record_node_tests stand-ins "$log"
counted=$?
rm -f "$log"
[ "$status" -eq 0 ] && [ "$counted" -eq 0 ]
