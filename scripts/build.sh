#!/usr/bin/env bash
# Configures and builds into build/ (Release). ccache keeps its cache outside the clone.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/corvalen-ccache}"
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
build="${CORVALEN_BUILD_DIR:-$here/build}"
jobs="${CORVALEN_JOBS:-$(nproc)}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j "$jobs"
