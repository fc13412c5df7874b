#!/usr/bin/env bash
# Builds the browser build when its inputs changed and serves it at http://127.0.0.1:4200/, an origin the local
# stand-ins accept (another port: QOR_WEB_PORT). Usage: scripts/serve-web.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
port="${QOR_WEB_PORT:-4200}"
bash "$QOR_ROOT/scripts/build-web.sh" "$QOR_BUILD/web"
qor_web_env
exec node "$QOR_ROOT/scripts/serve-web.mjs" "$QOR_BUILD/web/browser" "$port"
