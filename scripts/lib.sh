# Shared by the build, test and benchmark scripts.
QOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QOR_BUILD="${QOR_BUILD:-$QOR_ROOT/build}"
QOR_JOBS="${QOR_JOBS:-$(nproc)}"
QOR_WEB="$QOR_ROOT/web"
# emscripten's optimizer looks for Debian's acorn here.
export NODE_PATH=/usr/share/nodejs

qor_configure_native() {
  cmake -S "$QOR_ROOT" -B "$QOR_BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE="${1:-Debug}" "${@:2}" >/dev/null
}

qor_configure_wasm() {
  # emcmake's own emulator flag is refused by Node 20: name node directly.
  emcmake cmake -S "$QOR_ROOT" -B "$QOR_BUILD/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DQOR_BUILD_BENCHMARKS=OFF "$@" >/dev/null
}

# Writes "<passed> <failed>" for a suite into the results folder.
qor_record() {
  echo "$2 $3" >"$QOR_RESULTS/$1"
}

# Runs ctest in a build folder and records its counts under the given name.
qor_ctest() {
  local name="$1" dir="$2" log
  log="$(mktemp)"
  ctest --test-dir "$dir" -j "$QOR_JOBS" --output-on-failure 2>&1 | tee "$log"
  local line total failed
  line="$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)"
  rm -f "$log"
  if [ -z "$line" ]; then
    qor_record "$name" 0 1
    return 1
  fi
  failed="$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")"
  total="$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")"
  qor_record "$name" "$((total - failed))" "$failed"
  [ "$failed" -eq 0 ]
}

# Records the counts of node's test runner from its log (TAP) and prints them.
qor_record_node_tests() {
  local name="$1" log="$2" passed failed
  passed="$(grep -E '^# pass [0-9]+$' "$log" | tail -1 | sed -E 's/# pass //')"
  failed="$(grep -E '^# fail [0-9]+$' "$log" | tail -1 | sed -E 's/# fail //')"
  if [ -z "$passed" ] || [ -z "$failed" ]; then
    qor_record "$name" 0 1
    return 1
  fi
  echo "$passed passed, $failed failed"
  qor_record "$name" "$passed" "$failed"
  [ "$failed" -eq 0 ]
}

# The web workspace's tools run without CLI analytics and without Debian's
# module folder, which would fill in any package the lockfile lacks.
qor_web_env() {
  export NG_CLI_ANALYTICS=false
  unset NODE_PATH
}

# Holds the web workspace until the calling script ends: installs, builds and
# tests of several build folders share its node_modules and .angular cache.
qor_web_lock() {
  local lock
  exec {lock}<"$QOR_WEB"
  flock "$lock"
}

# Installs a node project's packages when its lockfile is newer than what npm
# last installed.
qor_npm_install() {
  local stamp="$1/node_modules/.package-lock.json"
  if [ ! -f "$stamp" ] || [ "$1/package-lock.json" -nt "$stamp" ]; then
    (cd "$1" && npm ci --no-audit --no-fund)
  fi
}
