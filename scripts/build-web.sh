#!/usr/bin/env bash
# Builds the web application for production into the given folder; the files
# to serve land in its browser/ folder. The build number (web/build-settings.json)
# names the build's folder of shared assets, a copy of the fallback folder "0";
# the build time is stamped here. The build is skipped while the inputs
# are those of the last build, so every build of the shell may call this; the
# folder's inputs.list changes only when it builds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
out="${1:?usage: scripts/build-web.sh <output folder>}"
# The build runs inside web/, so a relative folder is taken from where the command was given.
out="$(realpath -m "$out")"
qor_web_env
qor_web_lock
qor_npm_install "$QOR_WEB"
bash "$QOR_ROOT/scripts/build-engine-module.sh"

# Path, modification time and size of every input: also notices removed files.
# web/assets links to the top-level assets folder, hence -L.
inputs="$(cd "$QOR_WEB" && find -L src assets angular.json build-settings.json ngsw-config.json package.json \
  package-lock.json tsconfig.json tsconfig.app.json -type f -printf '%p %T@ %s\n' | sort)"
if [ -f "$out/browser/index.html" ] && [ "$(cat "$out/inputs.list" 2>/dev/null)" = "$inputs" ]; then
  exit 0
fi
build_number="$(cd "$QOR_WEB" && node -p 'require("./build-settings.json").buildNumber')"
if ! [[ "$build_number" =~ ^[0-9]+$ ]]; then
  echo "web/build-settings.json: buildNumber must be a whole number, not $build_number" >&2
  exit 1
fi
(cd "$QOR_WEB" && node_modules/.bin/ng build --configuration production --output-path "$out" \
  --define "QOR_BUILD_TIME='$(date -u +%Y-%m-%dT%H:%M:%SZ)'")
if [ "$build_number" != 0 ]; then
  rm -rf "$out/browser/shared-assets/$build_number"
  mkdir -p "$out/browser/shared-assets/$build_number"
  cp -a "$out/browser/shared-assets/0/app-configurations" "$out/browser/shared-assets/$build_number/"
fi
printf '%s\n' "$inputs" >"$out/inputs.list"
