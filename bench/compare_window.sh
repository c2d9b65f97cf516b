#!/bin/sh
# Plays the same random user actions (bench/make-random-edits.py) on the
# window model of two builds of converter-script and compares their dumps
# byte for byte: a change that should move no field must pass it.
#
# Usage: bench/compare_window.sh OLD_SCRIPT_TOOL NEW_SCRIPT_TOOL [ACTIONS] [WORK_FOLDER]
set -eu
old=$1
new=$2
actions=${3:-200000}
work=${4:-${TMPDIR:-/tmp}/compare-window}
here=$(dirname "$0")
mkdir -p "$work"
python3 "$here/make-random-edits.py" "$actions" > "$work/edits.scn"
"$old" "$work/edits.scn" > "$work/old.out" 2>&1 || true
"$new" "$work/edits.scn" > "$work/new.out" 2>&1 || true
dumps=$(grep -c '^end$' "$work/new.out" || true)
if cmp -s "$work/old.out" "$work/new.out"; then
    echo "same   $actions actions, $dumps dumps"
else
    echo "DIFFER after $actions actions"
    cmp "$work/old.out" "$work/new.out" || true
    exit 1
fi
