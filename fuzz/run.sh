#!/usr/bin/env bash
# Runs the fuzz targets of a libFuzzer build for SECONDS each: first the
# committed regression cases, then fuzzing from the corpus kept in the build
# directory, the seeds made from the scripts of user actions and the
# regression cases themselves. Inputs of any length up to 64 KiB are tried
# from the start (-len_control=0), so long pastes are explored too. With
# WORKERS above 1 each target runs in that many processes (libFuzzer's fork
# mode). The summary gives, per target, the inputs run, runs a second and
# the longest input in its corpus.
# Usage: fuzz/run.sh BUILD_DIR SECONDS [WORKERS]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
workers=${3:-1}
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$build/bin"

"$root/fuzz/make-seeds.sh" "$bin/fuzz-seeds" "$build/seeds" >/dev/null

status=0
summary=()
for name in model_actions number_text position_text escaped_text; do
  regressions=("$root/fuzz/regressions/$name"/*)
  if [ -e "${regressions[0]}" ]; then
    echo "== $name: replaying ${#regressions[@]} regression cases"
    "$bin/fuzz_$name" "${regressions[@]}" 2>"$build/replay-$name.log" || {
      cat "$build/replay-$name.log"; status=1; continue; }
  fi
  mkdir -p "$build/corpus/$name" "$build/artifacts/$name"
  echo "== $name: fuzzing for $seconds s with $workers worker(s)"
  parallel=()
  if [ "$workers" -gt 1 ]; then
    parallel=(-fork="$workers")
  fi
  # The first directory takes the new inputs; the others only seed it.
  if ! "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -max_len=65536 -len_control=0 \
      "${parallel[@]}" -print_final_stats=1 -artifact_prefix="$build/artifacts/$name/" \
      "$build/corpus/$name" "$build/seeds/$name" "$root/fuzz/regressions/$name" \
      >"$build/fuzz-$name.log" 2>&1; then
    tail -n 40 "$build/fuzz-$name.log"
    echo "fuzz: $name failed; the input is in $build/artifacts/$name/:" \
         "commit it to fuzz/regressions/$name/ with the fix"
    status=1
    continue
  fi
  # Fork mode prints no final stats: its last status line has the count.
  runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$build/fuzz-$name.log" |
         grep -oE '[0-9]+$' | tail -n 1 || true)
  if [ -z "$runs" ]; then
    runs=$(grep -oE '^#[0-9]+' "$build/fuzz-$name.log" | tail -n 1 | tr -d '#' || true)
  fi
  runs=${runs:-0}
  longest=$(find "$build/corpus/$name" -type f -printf '%s\n' | sort -n | tail -n 1)
  summary+=("$(printf '%-14s %12s runs %10s runs/s  longest input %s bytes' "$name" "$runs" \
    "$((runs / seconds))" "${longest:-0}")")
done
echo "== summary ($seconds s a target, $workers worker(s))"
printf '%s\n' "${summary[@]}"
exit $status
