#!/bin/sh
# Runs two builds of zoridivod-convert over the same mixed inputs (every form
# of position, bad lines, a table with quoted fields; bench/make-mixed-input.py)
# with each set of options, and compares their outputs and exit statuses byte
# for byte.
#
# Usage: bench/compare_convert.sh OLD_BINARY NEW_BINARY [LINES] [WORK_FOLDER]
set -eu
old=$1
new=$2
lines=${3:-1000000}
work=${4:-${TMPDIR:-/tmp}/compare-convert}
here=$(dirname "$0")
mkdir -p "$work"
python3 "$here/make-mixed-input.py" "$lines" > "$work/lines.txt"
python3 "$here/make-mixed-input.py" "$lines" --table --seed 15 > "$work/table.csv"
tr ',' '\t' < "$work/table.csv" > "$work/table.tsv"
tr ',' ';' < "$work/table.csv" > "$work/table.ssv"

differ=0
compare() {
    input=$1
    shift
    "$old" "$@" "$input" > "$work/old.out" 2> "$work/old.err" && old_rc=0 || old_rc=$?
    "$new" "$@" "$input" > "$work/new.out" 2> "$work/new.err" && new_rc=0 || new_rc=$?
    rows=$(wc -l < "$work/new.out")
    # The reason column that --all appends since the GIS branch: the rows
    # are held to the old ones without it.
    reason=""
    if head -c 100000 "$work/new.out" | head -1 | grep -q "reason" &&
        ! head -c 100000 "$work/old.out" | head -1 | grep -q "reason"; then
        python3 "$here/drop-column.py" reason < "$work/new.out" > "$work/new.cut"
        mv "$work/new.cut" "$work/new.out"
        reason=" (without the reason column)"
    fi
    if cmp -s "$work/old.out" "$work/new.out" && cmp -s "$work/old.err" "$work/new.err" &&
        [ "$old_rc" = "$new_rc" ]; then
        echo "same   $rows rows, exit $new_rc$reason: $* $(basename "$input")"
    elif cmp -s "$work/old.out" "$work/new.out" && [ "$old_rc" = "$new_rc" ]; then
        echo "same rows, messages DIFFER ($rows rows, exit $new_rc$reason): $* $(basename "$input")"
        diff "$work/old.err" "$work/new.err" | head -4 || true
        differ=1
    else
        echo "DIFFER (exit $old_rc / $new_rc): $* $(basename "$input")"
        cmp "$work/old.out" "$work/new.out" || true
        differ=1
    fi
}

compare "$work/lines.txt"
compare "$work/lines.txt" --all
compare "$work/lines.txt" --en
compare "$work/lines.txt" --en --all
compare "$work/lines.txt" --tsv
compare "$work/lines.txt" --tsv --all --en
compare "$work/lines.txt" --no-header --jobs 1
compare "$work/table.csv" --columns 4 --header
compare "$work/table.csv" --columns 2,3 --header --all
compare "$work/table.csv" --columns 2,3 --en
compare "$work/table.tsv" --tsv --columns 2,3 --header --all
compare "$work/table.tsv" --tsv --columns 4 --en
# --delimiter without --format: the rows come back with the input's
# separator (since the GIS branch: these differ from older builds, which
# wrote commas); with --format csv, commas as ever.
compare "$work/table.ssv" --delimiter ';' --columns 2,3 --all
compare "$work/table.ssv" --delimiter ';' --format csv --columns 2,3 --all
compare "$work/table.tsv" --delimiter '\t' --columns 2,3
compare "$work/table.tsv" --delimiter '\t' --format csv --columns 2,3
# What a row holds: the figures of its reference, square centres.
compare "$work/lines.txt" --figures 6 --all
compare "$work/lines.txt" --centre --all
compare "$work/lines.txt" --centre --figures 4 --en
compare "$work/table.csv" --columns 4 --centre --fields grid_ref,easting,northing,error
# OSTN15, both ways and with heights (the note field as the height: mostly
# no number), each way at one thread and at the default jobs.
compare "$work/lines.txt" --transform ostn15
compare "$work/lines.txt" --transform ostn15 --all --jobs 1
compare "$work/lines.txt" --transform ostn15 --en --all
compare "$work/table.csv" --transform ostn15 --columns 2,3 --height 5 --all
compare "$work/table.csv" --transform ostn15 --columns 4 --height 1 --jobs 1
# The GIS formats, whose rows are longer than a table's (typed since the GIS
# branch: their figures are numbers, so these differ from older builds).
compare "$work/lines.txt" --format geojson
compare "$work/lines.txt" --format kml --all
compare "$work/lines.txt" --format gpx
compare "$work/table.csv" --columns 2,3 --format kml --name 1
compare "$work/table.csv" --columns 4 --format geojson --transform ostn15
exit $differ
