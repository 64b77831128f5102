#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build (build/bin/*_fuzz) at once, each for
# CORVALEN_FUZZ_SECONDS (60 by default) over its kept corpus fuzz/corpus/<target>/ and its built-in
# inputs. New inputs go to <build>/fuzz-run/<target>/new, never into the kept corpus. A finding
# leaves its input as <build>/fuzz-run/<target>/crash-* (or timeout-*, leak-*, oom-*) and fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/run.sh <sanitizer build folder>}" && pwd)"
seconds="${CORVALEN_FUZZ_SECONDS:-60}"

shopt -s nullglob
fuzzers=("$build"/bin/*_fuzz)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets in $build/bin (they are built by clang's sanitizer build)" >&2
  exit 1
fi

pids=()
for fuzzer in "${fuzzers[@]}"; do
  target="$(basename "$fuzzer" _fuzz)"
  run="$build/fuzz-run/$target"
  rm -rf "$run"
  mkdir -p "$run/new"
  "$build/bin/${target}_replay" --write-builtin "$run/builtin" >/dev/null
  # One input may take 10 s at most (a hang beyond), 2 GB of memory; the computations' console
  # lines (stdout) are dropped.
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 \
    -print_final_stats=1 -artifact_prefix="$run/" \
    "$run/new" "$here/fuzz/corpus/$target" "$run/builtin" >"$run/log" 2>&1 &
  pids+=($!)
done

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

printf '%-14s %12s %8s %10s %8s  %s\n' target executions seconds "exec/s" "new" found
for fuzzer in "${fuzzers[@]}"; do
  target="$(basename "$fuzzer" _fuzz)"
  run="$build/fuzz-run/$target"
  stat() { sed -n "s/^stat::$1: *//p" "$run/log" | tail -1; }
  findings=("$run"/crash-* "$run"/timeout-* "$run"/leak-* "$run"/oom-*)
  found="nothing"
  [ ${#findings[@]} -gt 0 ] && found="${findings[*]}"
  new=$(find "$run/new" -type f | wc -l)
  printf '%-14s %12s %8s %10s %8s  %s\n' "$target" "$(stat number_of_executed_units)" "$seconds" \
    "$(stat average_exec_per_sec)" "$new" "$found"
done
if [ "$failed" -ne 0 ]; then
  for fuzzer in "${fuzzers[@]}"; do
    run="$build/fuzz-run/$(basename "$fuzzer" _fuzz)"
    grep -q -E "^==[0-9]+==|FUZZ FINDING|ERROR: libFuzzer|runtime error" "$run/log" && tail -60 "$run/log"
  done
  exit 1
fi
