#!/usr/bin/env bash
# Builds the web application for production into the given folder; the files
# to serve land in its browser/ folder. The build is skipped while the inputs
# are those of the last build, so every build of the shell may call this; the
# folder's inputs.list changes only when it builds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
out="${1:?usage: scripts/build-web.sh <output folder>}"
qor_web_env
qor_web_lock
qor_npm_install "$QOR_WEB"

# Path, modification time and size of every input: also notices removed files.
inputs="$(cd "$QOR_WEB" && find src angular.json package.json package-lock.json tsconfig.json tsconfig.app.json \
  -type f -printf '%p %T@ %s\n' | sort)"
if [ -f "$out/browser/index.html" ] && [ "$(cat "$out/inputs.list" 2>/dev/null)" = "$inputs" ]; then
  exit 0
fi
(cd "$QOR_WEB" && node_modules/.bin/ng build --configuration production --output-path "$out")
printf '%s\n' "$inputs" >"$out/inputs.list"
