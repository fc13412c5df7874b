#!/usr/bin/env bash
# The C++ layers, lowest first: engine/ (the core), competition/ (the modes), boundary/ (module, call tables,
# export and import, benchmarks). A file includes from its own layer or those below it, never from one above.
# Prints every include that reaches up and fails if there is one; run by the native test suite.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
status=0

# forbid <folder> <folders above it...>
forbid() {
  local folder="$1" above
  shift
  above="$(IFS='|' && echo "$*")"
  if grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($above)/" \
    "$root/$folder"; then
    echo "$folder/ includes from a layer above it: $(printf '%s/ ' "$@")" >&2
    status=1
  fi
}

forbid engine competition boundary
forbid competition boundary
exit "$status"
