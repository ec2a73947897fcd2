#!/usr/bin/env bash
# Builds in build/ (incremental) the targets given as arguments, or, without
# any, the program, its tools and its tests.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, caps the number of parallel jobs.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
journal="$(mktemp)"
trap 'rm -f "$journal"' EXIT
if ! cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$journal" 2>&1; then
  cat "$journal" >&2
  exit 1
fi
cibles=()
for cible in "$@"; do cibles+=(--target "$cible"); done
cmake --build "$racine/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${cibles[@]}"
