#!/usr/bin/env bash
# Builds the desktop program and starts it; its exit status is passed on.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
bash "$QOR_ROOT/scripts/install-deps.sh" || exit 1
qor_configure_native Debug || exit 1
cmake --build "$QOR_BUILD/native" -j "$QOR_JOBS" --target qor_main_app_desktop || exit 1
exec "$QOR_BUILD/native/shell/qor_main_app_desktop" "$@"
