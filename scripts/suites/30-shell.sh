#!/usr/bin/env bash
# The desktop shell's window tests: its test build in real windows under Xvfb.
# (The shell's C++ unit tests run with the native suite.)
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
echo "== shell (windows under Xvfb)"
# The sign-in test starts the stand-ins from stand-ins/, with its packages.
if ! { qor_npm_install "$QOR_ROOT/stand-ins" && qor_configure_native Debug &&
  qor_cmake_build "$QOR_BUILD/native" -j "$QOR_JOBS" --target qor_main_app_desktop_test qor_main_app_desktop_no_sport \
    qor_main_app_desktop_web_test qor_sign_for_tests; }; then
  qor_record shell 0 1
  exit 1
fi
qor_built shell
log="$(mktemp)"
timeout 900 xvfb-run -a -s "-screen 0 1920x1080x24" \
  python3 "$QOR_ROOT/shell/window-tests/run_window_tests.py" --build "$QOR_BUILD/native" 2>&1 | tee "$log"
qor_record_summary shell "$log"
status=$?
rm -f "$log"
exit "$status"
