#!/usr/bin/env bash
# Sets up what is missing, builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, undefined behaviour fatal) into build-sanitize/, runs every test there, then runs each
# fuzz target for a short time over its kept corpus (fuzz/run.sh; CORVALEN_FUZZ_SECONDS, 120 by default).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${CORVALEN_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVALEN_SANITIZE=ON >/dev/null
fi
CORVALEN_BUILD_DIR="$build" bash "$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600)
bash "$here/fuzz/run.sh" "$build"
