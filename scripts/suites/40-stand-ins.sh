#!/usr/bin/env bash
# The local stand-ins (user pool, synchronisation, clock, document database), tested with node's test runner.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== stand-ins"
dir="$QOR_ROOT/stand-ins"
stamp="$dir/node_modules/.package-lock.json"
# Reinstall when the lockfile is newer than what npm last installed.
if [ ! -f "$stamp" ] || [ "$dir/package-lock.json" -nt "$stamp" ]; then
  if ! (cd "$dir" && npm ci --no-audit --no-fund); then
    qor_record stand-ins 0 1
    exit 1
  fi
fi
log="$(mktemp)"
(cd "$dir" && node --test --test-concurrency=1 --test-timeout=60000 test/) 2>&1 | tee "$log"
status="${PIPESTATUS[0]}"
passed="$(grep -E '^# pass [0-9]+$' "$log" | tail -1 | sed -E 's/# pass //')"
failed="$(grep -E '^# fail [0-9]+$' "$log" | tail -1 | sed -E 's/# fail //')"
rm -f "$log"
if [ -z "$passed" ] || [ -z "$failed" ]; then
  qor_record stand-ins 0 1
  exit 1
fi
qor_record stand-ins "$passed" "$failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
