#!/usr/bin/env bash
# Builds the seed corpus of both fuzz targets in OUT_DIR from the scripts of
# user actions: the golden scenarios and the scripts in fuzz/seeds.
# Usage: fuzz/make-seeds.sh FUZZ_SEEDS_PROGRAM OUT_DIR
set -euo pipefail
seeder=$1
out=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
rm -rf "$out"
mkdir -p "$out/model_actions" "$out/number_text"
shopt -s nullglob
scripts=("$root"/fuzz/seeds/*.scn "$root"/tests/scenarios/*.scn)
"$seeder" "$out/model_actions" "$out/number_text" "${scripts[@]}"
