#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build (<build>/bin/*_fuzz) at once, each for
# CORVALEN_FUZZ_SECONDS (120 by default) in CORVALEN_FUZZ_WORKERS processes (3 by default) over its
# kept corpus fuzz/corpus/<target>/ and its built-in inputs. New inputs go to
# <build>/fuzz-run/<target>/new, never into the kept corpus. A finding leaves its input as
# <build>/fuzz-run/<target>/crash-* (or timeout-*, leak-*, oom-*), prints its report and fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/run.sh <sanitizer build folder>}" && pwd)"
seconds="${CORVALEN_FUZZ_SECONDS:-120}"
workers="${CORVALEN_FUZZ_WORKERS:-3}"

shopt -s nullglob
fuzzers=("$build"/bin/*_fuzz)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets in $build/bin (clang's sanitizer build makes them: scripts/sanitize.sh)" >&2
  exit 1
fi

pids=()
for fuzzer in "${fuzzers[@]}"; do
  target="$(basename "$fuzzer" _fuzz)"
  run="$build/fuzz-run/$target"
  rm -rf "$run"
  mkdir -p "$run/new"
  "$build/bin/${target}_replay" --write-builtin "$run/builtin" >/dev/null
  # One input may take 10 s at most (a hang beyond) and 2 GB; the computations' console lines
  # (stdout) are dropped.
  (
    start=$SECONDS
    status=0
    "$fuzzer" -fork="$workers" -ignore_timeouts=0 -ignore_ooms=0 -ignore_crashes=0 \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 \
      -artifact_prefix="$run/" "$run/new" "$here/fuzz/corpus/$target" "$run/builtin" >"$run/log" 2>&1 ||
      status=$?
    echo $((SECONDS - start)) >"$run/seconds"
    exit $status
  ) &
  pids+=($!)
done

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

printf '%-14s %12s %8s %8s %10s  %s\n' target executions seconds "exec/s" "new inputs" found
for fuzzer in "${fuzzers[@]}"; do
  target="$(basename "$fuzzer" _fuzz)"
  run="$build/fuzz-run/$target"
  executions=$(sed -n 's/^#\([0-9][0-9]*\): cov.*/\1/p' "$run/log" | tail -1)
  took=$(cat "$run/seconds")
  findings=("$run"/crash-* "$run"/timeout-* "$run"/leak-* "$run"/oom-*)
  found="nothing"
  if [ ${#findings[@]} -gt 0 ]; then
    found="${findings[*]}"
    failed=1
  fi
  printf '%-14s %12s %8s %8s %10s  %s\n' "$target" "${executions:-0}" "$took" "$(( ${executions:-0} / (took > 0 ? took : 1) ))" \
    "$(find "$run/new" -type f | wc -l)" "$found"
done
if [ "$failed" -ne 0 ]; then
  for fuzzer in "${fuzzers[@]}"; do
    run="$build/fuzz-run/$(basename "$fuzzer" _fuzz)"
    if grep -q -E "FUZZ FINDING|ERROR: libFuzzer|runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer" "$run/log"; then
      echo "---- $run/log"
      grep -v -E "^#[0-9]|NEW_FUNC|^INFO" "$run/log" | tail -60
    fi
  done
  exit 1
fi
