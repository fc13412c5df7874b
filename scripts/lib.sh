# Shared by the build, test and benchmark scripts.
QOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QOR_BUILD="${QOR_BUILD:-$QOR_ROOT/build}"
QOR_JOBS="${QOR_JOBS:-$(nproc)}"
QOR_WEB="$QOR_ROOT/web"
# Browser test files run side by side, one per two cores and at least two: each drives a browser, its pages and its
# stand-ins, and their waits (some of them a few seconds by design) must hold on a busy machine too. Much of a file's
# time is such waiting, so even two cores take two files at once (on two cores: 850 s instead of 1,300 s).
QOR_BROWSER_JOBS="${QOR_BROWSER_JOBS:-$((QOR_JOBS > 3 ? QOR_JOBS / 2 : (QOR_JOBS > 1 ? 2 : 1)))}"
# emscripten's optimizer looks for Debian's acorn here.
export NODE_PATH=/usr/share/nodejs

# The shell embeds the same web build that the browser tests serve.
qor_configure_native() {
  cmake -S "$QOR_ROOT" -B "$QOR_BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE="${1:-Debug}" \
    -DQOR_WEB_BUILD="$QOR_BUILD/web" "${@:2}" >/dev/null
}

qor_configure_wasm() {
  # emcmake's own emulator flag is refused by Node 20: name node directly.
  emcmake cmake -S "$QOR_ROOT" -B "$QOR_BUILD/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DQOR_BUILD_BENCHMARKS=OFF "$@" >/dev/null
}

# Marks the end of a suite's build: the test command reports the time up to here as the suite's build time and the
# rest as its test time (a suite that fails to build reports it all as build time).
qor_built() {
  if [ -n "${QOR_TIMES:-}" ]; then date +%s >"$QOR_TIMES/$1"; fi
}

# "<hits> <misses>" of the compilation cache so far (nothing without ccache).
qor_ccache_counts() {
  command -v ccache >/dev/null || return 0
  ccache --print-stats 2>/dev/null |
    awk '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { h += $2 } $1 == "cache_miss" { m += $2 }
         END { print h + 0, m + 0 }'
}

# cmake --build with the given arguments; then says how many of its compilations the cache served (other builds
# on the machine at the same time count too).
qor_cmake_build() {
  local before after status hits_before misses_before hits_after misses_after
  before="$(qor_ccache_counts)"
  cmake --build "$@"
  status=$?
  after="$(qor_ccache_counts)"
  if [ -n "$before" ] && [ -n "$after" ]; then
    read -r hits_before misses_before <<<"$before"
    read -r hits_after misses_after <<<"$after"
    echo "compilation cache: $((hits_after - hits_before)) hits, $((misses_after - misses_before)) misses"
  fi
  return "$status"
}

# Writes "<passed> <failed>" for a suite into the results folder; a suite run on its own has none and keeps
# only its exit status.
qor_record() {
  if [ -n "${QOR_RESULTS:-}" ]; then echo "$2 $3" >"$QOR_RESULTS/$1"; fi
}

# Records the counts of the last "N passed, N failed" line of a log under the given name (a log without one
# counts as one failure).
qor_record_summary() {
  local name="$1" log="$2" line passed failed
  line="$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -1)"
  if [ -z "$line" ]; then
    qor_record "$name" 0 1
    return 1
  fi
  read -r passed _ failed _ <<<"$line"
  qor_record "$name" "$passed" "$failed"
  [ "$failed" -eq 0 ]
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
  qor_angular_cache
}

# Angular's persistent build cache (web/.angular/cache) is a link to the user's
# cache folder, shared by every clone on the machine and emptied past 2 GB;
# angular.json keeps it on under CI as well.
qor_angular_cache() {
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/brackora3/angular" link="$QOR_WEB/.angular/cache"
  if [ -d "$cache" ] && [ "$(du -sm "$cache" | cut -f1)" -gt 2048 ]; then rm -rf "$cache"; fi
  mkdir -p "$cache" "$QOR_WEB/.angular"
  if [ "$(readlink "$link")" != "$cache" ]; then
    rm -rf "$link"
    ln -s "$cache" "$link"
  fi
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
