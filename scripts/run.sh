#!/usr/bin/env bash
# The run command: installs what is missing, builds everything, starts the
# local stand-ins of the outside services on 127.0.0.1 and then the desktop
# program. The program's exit status is passed on; the stand-ins stop with it.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
bash "$QOR_ROOT/scripts/install-deps.sh" || exit 1

bash "$QOR_ROOT/scripts/run-stand-ins.sh" &
stand_ins=$!
trap 'kill "$stand_ins" 2>/dev/null; wait "$stand_ins" 2>/dev/null' EXIT

bash "$QOR_ROOT/scripts/run-desktop.sh" "$@"
exit $?
