#!/usr/bin/env bash
# The test command: installs what is missing, builds and runs every suite, and
# ends with each suite's build and test time, the whole run's time and one summed
# "N passed, N failed" line. Exits non-zero on any failure.
set -uo pipefail
run_start="$(date +%s)"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
bash "$QOR_ROOT/scripts/install-deps.sh" || exit 1

QOR_RESULTS="$(mktemp -d)"
QOR_TIMES="$(mktemp -d)"
export QOR_RESULTS QOR_TIMES
status=0
timings=()
for suite in "$QOR_ROOT"/scripts/suites/*.sh; do
  name="$(basename "$suite" .sh)"
  name="${name#*-}"
  start="$(date +%s)"
  bash "$suite" || status=1
  end="$(date +%s)"
  built="$(cat "$QOR_TIMES/$name" 2>/dev/null || echo "$end")"
  timings+=("suite $name: build $((built - start)) s, tests $((end - built)) s")
done

passed=0
failed=0
for counts in "$QOR_RESULTS"/*; do
  [ -f "$counts" ] || continue
  read -r p f <"$counts"
  passed=$((passed + p))
  failed=$((failed + f))
done
rm -rf "$QOR_RESULTS" "$QOR_TIMES"
[ "$failed" -eq 0 ] || status=1
printf '%s\n' "${timings[@]}"
echo "whole run: $(($(date +%s) - run_start)) s"
echo "$passed passed, $failed failed"
exit "$status"
