#!/usr/bin/env bash
# The web application's unit tests: Vitest under jsdom, through the Angular CLI.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== web (unit)"
qor_web_env
qor_web_lock
if ! { qor_npm_install "$QOR_WEB" && bash "$QOR_ROOT/scripts/build-engine-module.sh"; }; then
  qor_record web-unit 0 1
  exit 1
fi
qor_built web-unit
report="$(mktemp)"
(cd "$QOR_WEB" && node_modules/.bin/ng test --watch=false --reporters=json --reporters=default --output-file="$report")
status=$?
line="$(node "$QOR_ROOT/scripts/vitest-counts.mjs" "$report" 2>/dev/null)"
rm -f "$report"
if [ -z "$line" ]; then
  qor_record web-unit 0 1
  exit 1
fi
echo "$line"
read -r passed _ failed _ <<<"$line"
qor_record web-unit "$passed" "$failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
