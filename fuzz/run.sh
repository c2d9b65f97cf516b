#!/usr/bin/env bash
# Runs the fuzz targets of a libFuzzer build for SECONDS each: first the
# committed regression cases, then fuzzing from the corpus kept in the build
# directory and the seeds made from the scripts of user actions.
# Usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$build/bin"

"$root/fuzz/make-seeds.sh" "$bin/fuzz-seeds" "$build/seeds" >/dev/null

status=0
for name in model_actions number_text position_text; do
  regressions=("$root/fuzz/regressions/$name"/*)
  if [ -e "${regressions[0]}" ]; then
    echo "== $name: replaying ${#regressions[@]} regression cases"
    "$bin/fuzz_$name" "${regressions[@]}" 2>"$build/replay-$name.log" || {
      cat "$build/replay-$name.log"; status=1; continue; }
  fi
  mkdir -p "$build/corpus/$name" "$build/artifacts/$name"
  echo "== $name: fuzzing for $seconds s"
  if ! "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -max_len=9000 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name/" \
      "$build/corpus/$name" "$build/seeds/$name" >"$build/fuzz-$name.log" 2>&1; then
    tail -n 40 "$build/fuzz-$name.log"
    echo "fuzz: $name failed; the input is in $build/artifacts/$name/:" \
         "commit it to fuzz/regressions/$name/ with the fix"
    status=1
    continue
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz-$name.log" || true
done
exit $status
