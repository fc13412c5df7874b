#!/usr/bin/env bash
# The test command: installs what is missing, builds and runs every suite, and
# ends with one summed "N passed, N failed" line. Exits non-zero on any failure.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
bash "$QOR_ROOT/scripts/install-deps.sh" || exit 1

QOR_RESULTS="$(mktemp -d)"
export QOR_RESULTS
status=0
for suite in "$QOR_ROOT"/scripts/suites/*.sh; do
  bash "$suite" || status=1
done

passed=0
failed=0
for counts in "$QOR_RESULTS"/*; do
  [ -f "$counts" ] || continue
  read -r p f <"$counts"
  passed=$((passed + p))
  failed=$((failed + f))
done
rm -rf "$QOR_RESULTS"
[ "$failed" -eq 0 ] || status=1
echo "$passed passed, $failed failed"
exit "$status"
