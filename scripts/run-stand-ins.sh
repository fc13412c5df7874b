#!/usr/bin/env bash
# Starts the local stand-ins on 127.0.0.1 with their data in the user's data folder and prints their addresses.
# Ports, host and folder can be changed with the QOR_STANDINS_* variables (see stand-ins/README.md).
set -euo pipefail
dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../stand-ins" && pwd)"
export QOR_STANDINS_DATA_DIR="${QOR_STANDINS_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/brackora3-stand-ins}"
stamp="$dir/node_modules/.package-lock.json"
if [ ! -f "$stamp" ] || [ "$dir/package-lock.json" -nt "$stamp" ]; then
  (cd "$dir" && npm ci --no-audit --no-fund)
fi
exec node "$dir/src/main.js"
