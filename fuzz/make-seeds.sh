#!/usr/bin/env bash
# Builds the seed corpus of the fuzz targets in OUT_DIR: for the window model
# and the number texts from the scripts of user actions (the golden scenarios
# and the scripts in fuzz/seeds), for the position texts and the escaped
# texts from the texts kept in fuzz/seeds/position_text.
# Usage: fuzz/make-seeds.sh FUZZ_SEEDS_PROGRAM OUT_DIR
set -euo pipefail
seeder=$1
out=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
rm -rf "$out"
mkdir -p "$out/model_actions" "$out/number_text" "$out/position_text" "$out/escaped_text"
shopt -s nullglob
scripts=("$root"/fuzz/seeds/*.scn "$root"/tests/scenarios/*.scn)
"$seeder" "$out/model_actions" "$out/number_text" "${scripts[@]}"
cp "$root"/fuzz/seeds/position_text/* "$out/position_text/"
cp "$root"/fuzz/seeds/position_text/* "$out/escaped_text/"
