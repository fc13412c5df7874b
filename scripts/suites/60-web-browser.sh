#!/usr/bin/env bash
# The web application's browser tests: its production build served on
# 127.0.0.1 and driven in Debian's chromium by playwright-core.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== web (browser)"
build="$QOR_BUILD/web"
# Test files start stand-ins of their own from stand-ins/, with its packages.
if ! { qor_npm_install "$QOR_ROOT/stand-ins" && bash "$QOR_ROOT/scripts/build-web.sh" "$build"; }; then
  qor_record web-browser 0 1
  exit 1
fi
qor_web_env
# The harness configuration: a bare page exposing the engine facade to the engine test, never the product.
harness="$QOR_BUILD/web-harness"
if ! (cd "$QOR_WEB" && node_modules/.bin/ng build --configuration harness --output-path "$harness"); then
  qor_record web-browser 0 1
  exit 1
fi
# The data-harness configuration: the product's start-up on a bare page exposing the data services.
data_harness="$QOR_BUILD/web-data-harness"
if ! (cd "$QOR_WEB" && node_modules/.bin/ng build --configuration data-harness --output-path "$data_harness"); then
  qor_record web-browser 0 1
  exit 1
fi
qor_built web-browser
log="$(mktemp)"
# One browser for the run; the files side by side, each with its own server, context and stand-ins. The time-out
# holds for a whole file (each wait inside a test has its own limit), so it leaves room for files with many tests.
(cd "$QOR_WEB" && QOR_WEB_DIST="$build/browser" QOR_WEB_HARNESS_DIST="$harness/browser" \
  QOR_WEB_DATA_HARNESS_DIST="$data_harness/browser" \
  node browser-tests/support/with-browser.mjs node --test --test-reporter=tap \
  --test-concurrency="$QOR_BROWSER_JOBS" --test-timeout=600000 browser-tests/) 2>&1 | tee "$log"
status="${PIPESTATUS[0]}"
qor_record_node_tests web-browser "$log"
counted=$?
rm -f "$log"
[ "$status" -eq 0 ] && [ "$counted" -eq 0 ]
