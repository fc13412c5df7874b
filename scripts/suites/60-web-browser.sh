#!/usr/bin/env bash
# The web application's browser tests: its production build served on
# 127.0.0.1 and driven in Debian's chromium by playwright-core.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== web (browser)"
build="$QOR_BUILD/web"
if ! bash "$QOR_ROOT/scripts/build-web.sh" "$build"; then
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
log="$(mktemp)"
(cd "$QOR_WEB" && QOR_WEB_DIST="$build/browser" QOR_WEB_HARNESS_DIST="$harness/browser" \
  node --test --test-reporter=tap --test-concurrency=1 --test-timeout=120000 browser-tests/) 2>&1 | tee "$log"
status="${PIPESTATUS[0]}"
qor_record_node_tests web-browser "$log"
counted=$?
rm -f "$log"
[ "$status" -eq 0 ] && [ "$counted" -eq 0 ]
