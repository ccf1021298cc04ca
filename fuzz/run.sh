#!/usr/bin/env bash
# Runs every fuzz target of a build for a while, starting from its seeds:
#   fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET] [TARGET...]
# New inputs the fuzzer keeps go to BUILD_DIR/fuzz-corpus/NAME (the seeds are left as they are); an input that
# crashes, leaks, hangs for 10 s or needs more than 2 GB is written to BUILD_DIR/fuzz-artifacts/ and the
# script fails. Reproduce one with BUILD_DIR/fuzz/fuzz_NAME FILE.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET] [TARGET...]}"
seconds="${2:-25}"
shift $(($# < 2 ? $# : 2))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$here"/seeds/*/; do
    targets+=("$(basename "$seeds")")
  done
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$build/fuzz-artifacts"
failed=()
for name in "${targets[@]}"; do
  program="$build/fuzz/fuzz_$name"
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  dict=()
  if [ -f "$here/dicts/$name.dict" ]; then
    dict=(-dict="$here/dicts/$name.dict")
  fi
  echo "== fuzz_$name for ${seconds}s"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$name-" "${dict[@]}" \
      "$corpus" "$here/seeds/$name" > "$build/fuzz-artifacts/$name.log" 2>&1; then
    tail -n 60 "$build/fuzz-artifacts/$name.log"
    failed+=("$name")
  else
    grep -E "^stat::(number_of_executed_units|new_units_added|peak_rss_mb)|^#[0-9]+.*DONE" \
      "$build/fuzz-artifacts/$name.log" || true
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]} (inputs in $build/fuzz-artifacts)"
  exit 1
fi
echo "Every fuzz target ran ${seconds}s without a failure: ${targets[*]}"
