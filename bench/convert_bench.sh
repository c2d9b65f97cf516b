#!/usr/bin/env bash
# zoridivod-convert as a whole process beside what a user runs instead, PROJ's
# cs2cs, on the same random points in Great Britain: wall time over
# 1 000 000 lines each way (hyperfine) and peak resident memory at 100 000,
# 1 000 000 and 10 000 000 lines (/usr/bin/time -v); then the same with
# --transform ostn15 beside cs2cs EPSG:4258 EPSG:27700 (and back) reading the
# same OSTN15 grid, in interleaved rounds, its peak memory at 1, 4, 15 and
# 64 jobs and an empty run's start-up; then each output format beside CSV
# on the same lines, time and peak memory; and the run with --map beside it
# without, interleaved too. Prints tables of figures, ratios and goals.
#   bench/convert_bench.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: convert_bench.sh BUILD_DIR}
convert=$build/bin/zoridivod-convert
data=$build/convert-bench
runs=${CONVERT_BENCH_RUNS:-5}
mkdir -p "$data"
cores=$(nproc)

# Latitudes and longitudes drawn uniformly over the box 50 N to 58.5 N,
# 6 W to 1.7 E, which holds Great Britain and lies wholly inside the grid;
# 7 decimals, latitude first, as cs2cs reads EPSG:4326.
points() {
    local count=$1 file=$2
    [ -s "$file" ] && [ "$(wc -l <"$file")" -eq "$count" ] && return
    awk -v n="$count" 'BEGIN {
        srand(20261222)
        for (i = 0; i < n; i++)
            printf "%.7f %.7f\n", 50 + 8.5 * rand(), -6 + 7.7 * rand()
    }' >"$file"
}

echo "convert-bench: making the inputs in $data"
points 1000000 "$data/forward.txt"
points 100000 "$data/forward-100k.txt"
points 10000000 "$data/forward-10m.txt"
# The grid references of the same points, and for cs2cs the easting and
# northing in whole metres that each reference stands for.
"$convert" --no-header "$data/forward.txt" | cut -d, -f8 >"$data/back.txt"
"$convert" --no-header "$data/back.txt" | cut -d, -f6,7 | tr , ' ' >"$data/back-en.txt"

# cs2cs reads the OSTN15 grid that zoridivod-convert reads, under the name
# that PROJ's database gives it, with the network off: a folder that holds
# only that file, before PROJ's own data folder (proj.db).
grids=$(dirname "$0")/../data/ostn15
projdata=$data/proj-data
mkdir -p "$projdata"
ln -sf "$(realpath "$grids/uk_os_OSTN15_NTv2_OSGBtoETRS.tif")" "$projdata/"
proj_env="env PROJ_NETWORK=OFF PROJ_DATA=$projdata:/usr/share/proj"
# The grid must be in use: its figure for TP09, not the ballpark one.
tp09=$(echo "51.48936564950 -0.11992557180" | $proj_env cs2cs -f %.2f EPSG:4258 EPSG:27700)
case "$tp09" in
530624.97*178388.46*) ;;
*) echo "convert-bench: cs2cs does not read the OSTN15 grid: $tp09" >&2; exit 1 ;;
esac

times=$data/times.csv
hyperfine --style basic --warmup 1 --runs "$runs" --export-csv "$times" \
    -n convert-forward-1 "$convert --no-header --jobs 1 <$data/forward.txt >/dev/null" \
    -n convert-forward "$convert --no-header <$data/forward.txt >/dev/null" \
    -n cs2cs-forward "cs2cs -f %.2f EPSG:4326 EPSG:27700 <$data/forward.txt >/dev/null" \
    -n convert-back-1 "$convert --no-header --jobs 1 <$data/back.txt >/dev/null" \
    -n convert-back "$convert --no-header <$data/back.txt >/dev/null" \
    -n cs2cs-back "cs2cs -f %.7f EPSG:27700 EPSG:4326 <$data/back-en.txt >/dev/null" >&2

# Wall times of named commands in interleaved rounds (each round runs every
# command once, after one warm-up round), so that the load of a shared
# machine weighs on figure and reference alike; the median of each into a
# CSV file of hyperfine's columns (command, mean, stddev, median).
#   interleaved CSV NAME CMD [NAME CMD]...
interleaved() {
    local csv=$1 round i
    shift
    local -a names commands
    while [ $# -gt 0 ]; do
        names+=("$1")
        commands+=("$2")
        shift 2
    done
    local raw=$csv.raw
    : >"$raw"
    for round in $(seq 0 "$runs"); do
        for i in "${!names[@]}"; do
            local start end
            start=$(date +%s%N)
            sh -c "${commands[$i]}"
            end=$(date +%s%N)
            [ "$round" -gt 0 ] && echo "${names[$i]} $(((end - start) / 1000))" >>"$raw"
        done
    done
    echo "command,mean,stddev,median" >"$csv"
    for i in "${!names[@]}"; do
        awk -v name="${names[$i]}" '$1 == name { print $2 }' "$raw" | sort -n |
            awk -v name="${names[$i]}" '{ t[NR] = $1 } END {
                m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
                printf "%s,,,%.6f\n", name, m / 1e6 }' >>"$csv"
    done
}

# With OSTN15: the same points, beside cs2cs by the same grid, interleaved.
echo "convert-bench: OSTN15, $runs interleaved rounds" >&2
ostn15_times=$data/ostn15-times.csv
ostn15="$convert --no-header --transform ostn15"
interleaved "$ostn15_times" \
    ostn15-forward-1 "$ostn15 --jobs 1 <$data/forward.txt >/dev/null" \
    ostn15-forward "$ostn15 <$data/forward.txt >/dev/null" \
    cs2cs-ostn15-forward "$proj_env cs2cs -f %.2f EPSG:4258 EPSG:27700 <$data/forward.txt >/dev/null" \
    ostn15-back-1 "$ostn15 --jobs 1 <$data/back.txt >/dev/null" \
    ostn15-back "$ostn15 <$data/back.txt >/dev/null" \
    cs2cs-ostn15-back "$proj_env cs2cs -f %.7f EPSG:27700 EPSG:4258 <$data/back-en.txt >/dev/null"

# An empty run's start-up with OSTN15 (the grids read and checked, nothing
# decoded) beside the Helmert shift's, which reads no file.
echo "convert-bench: empty runs" >&2
empty_times=$data/empty-times.csv
hyperfine --style basic -N --warmup 5 --runs $((runs * 10)) --export-csv "$empty_times" \
    -n empty-helmert "$convert --no-header /dev/null" \
    -n empty-ostn15 "$convert --no-header --transform ostn15 /dev/null" >&2

# The SVG map of the run beside the run without it, interleaved; the map is
# written over at every run, as when a run is made again.
echo "convert-bench: --map, $runs interleaved rounds" >&2
map_times=$data/map-times.csv
interleaved "$map_times" \
    plain-forward "$convert --no-header <$data/forward.txt >/dev/null" \
    map-forward "$convert --no-header --map $data/map.svg <$data/forward.txt >/dev/null"

# Median wall time in seconds of a named command.
median() {
    awk -F, -v name="$1" '$1 == name { print $4 }' "$times" "$ostn15_times" "$map_times" \
        "$empty_times"
}

# Peak resident set size in KiB, the median of three runs.
peak() {
    local i
    for i in 1 2 3; do
        /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ { print $6 }'
    done | sort -n | sed -n 2p
}

echo "convert-bench: peak memory" >&2
rss_100k=$(peak "$convert" --no-header "$data/forward-100k.txt")
rss_1m=$(peak "$convert" --no-header "$data/forward.txt")
rss_10m=$(peak "$convert" --no-header "$data/forward-10m.txt")
rss_1m_j1=$(peak "$convert" --no-header --jobs 1 "$data/forward.txt")
rss_cs2cs=$(peak sh -c "cs2cs -f %.2f EPSG:4326 EPSG:27700 <$data/forward.txt")
rss_ostn15=$(peak $ostn15 "$data/forward.txt")
rss_ostn15_j1=$(peak $ostn15 --jobs 1 "$data/forward.txt")
rss_cs2cs_ostn15=$(peak sh -c "$proj_env cs2cs -f %.2f EPSG:4258 EPSG:27700 <$data/forward.txt")
rss_cs2cs_threads=$((rss_cs2cs_ostn15 * cores))
# The workers share one decoded grid: memory does not grow with the jobs.
declare -A rss_ostn15_jobs
for j in 1 4 15 64; do
    rss_ostn15_jobs[$j]=$(peak $ostn15 --jobs $j "$data/forward.txt")
done
rss_map_100k=$(peak "$convert" --no-header --map "$data/map.svg" "$data/forward-100k.txt")
rss_map_10m=$(peak "$convert" --no-header --map "$data/map.svg" "$data/forward-10m.txt")

# One table row: label, figure, reference label, reference, goal (a ratio,
# or - for none).
row() {
    awk -v label="$1" -v fig="$2" -v rlabel="$3" -v ref="$4" -v goal="$5" -v unit="$6" 'BEGIN {
        ratio = fig / ref
        verdict = "-"
        if (goal != "-") verdict = sprintf("<= %sx %s", goal, ratio <= goal + 1e-12 ? "met" : "MISSED")
        if (unit == "s" && fig < 0.1) { f = sprintf("%.1f ms", fig * 1000); r = sprintf("%.1f ms", ref * 1000) }
        else if (unit == "s") { f = sprintf("%.3f s", fig); r = sprintf("%.3f s", ref) }
        else { f = sprintf("%.1f MiB", fig / 1024); r = sprintf("%.1f MiB", ref / 1024) }
        printf "| %s | %s | %s | %s | %.3fx | %s |\n", label, f, rlabel, r, ratio, verdict
    }'
}

many_goal=0.1
many_note=""
if [ "$cores" -lt 8 ]; then
    many_goal=-
    many_note=" (goal only on 8 or more cores)"
fi

echo
echo "zoridivod-convert, whole process, $cores cores, medians of $runs runs"
echo
echo "| figure | value | reference | value | ratio | goal |"
echo "|---|---:|---|---:|---:|---|"
row "forward, 1 000 000 lines, --jobs 1" "$(median convert-forward-1)" \
    "cs2cs EPSG:4326 EPSG:27700 -f %.2f" "$(median cs2cs-forward)" 0.3 s
row "forward, 1 000 000 lines, default jobs$many_note" "$(median convert-forward)" \
    "cs2cs EPSG:4326 EPSG:27700 -f %.2f" "$(median cs2cs-forward)" "$many_goal" s
row "back, 1 000 000 grid references, --jobs 1" "$(median convert-back-1)" \
    "cs2cs EPSG:27700 EPSG:4326 -f %.7f" "$(median cs2cs-back)" 0.35 s
row "back, 1 000 000 grid references, default jobs$many_note" "$(median convert-back)" \
    "cs2cs EPSG:27700 EPSG:4326 -f %.7f" "$(median cs2cs-back)" "$many_goal" s
row "peak memory, 1 000 000 lines, default jobs" "$rss_1m" \
    "cs2cs, 1 000 000 lines" "$rss_cs2cs" 1 KiB
row "peak memory, 1 000 000 lines, --jobs 1" "$rss_1m_j1" \
    "cs2cs, 1 000 000 lines" "$rss_cs2cs" 1 KiB
row "peak memory, 10 000 000 lines, default jobs" "$rss_10m" \
    "the same at 100 000 lines" "$rss_100k" 1.1 KiB

echo
echo "zoridivod-convert --transform ostn15, whole process, $cores cores, medians of $runs interleaved rounds"
echo
echo "| figure | value | reference | value | ratio | goal |"
echo "|---|---:|---|---:|---:|---|"
row "forward, 1 000 000 lines, --jobs 1" "$(median ostn15-forward-1)" \
    "cs2cs EPSG:4258 EPSG:27700 -f %.2f, OSTN15" "$(median cs2cs-ostn15-forward)" 0.6 s
row "forward, 1 000 000 lines, default jobs$many_note" "$(median ostn15-forward)" \
    "cs2cs EPSG:4258 EPSG:27700 -f %.2f, OSTN15" "$(median cs2cs-ostn15-forward)" "$many_goal" s
row "back, 1 000 000 grid references, --jobs 1" "$(median ostn15-back-1)" \
    "cs2cs EPSG:27700 EPSG:4258 -f %.7f, OSTN15" "$(median cs2cs-ostn15-back)" 0.6 s
row "back, 1 000 000 grid references, default jobs$many_note" "$(median ostn15-back)" \
    "cs2cs EPSG:27700 EPSG:4258 -f %.7f, OSTN15" "$(median cs2cs-ostn15-back)" "$many_goal" s
row "peak memory, 1 000 000 lines, default jobs" "$rss_ostn15" \
    "cs2cs with OSTN15 x $cores threads" "$rss_cs2cs_threads" 1 KiB
row "peak memory, 1 000 000 lines, --jobs 1" "$rss_ostn15_j1" \
    "cs2cs with OSTN15" "$rss_cs2cs_ostn15" 1 KiB
for j in 1 4 15 64; do
    goal=-
    [ "$j" -eq 15 ] && goal=1
    row "peak memory, 1 000 000 lines, --jobs $j" "${rss_ostn15_jobs[$j]}" \
        "64 MiB" 65536 "$goal" KiB
done
row "start-up, an empty run" "$(median empty-ostn15)" \
    "the same with the Helmert shift" "$(median empty-helmert)" - s

# Each format beside CSV, default jobs, both ways: the formats' runs are
# interleaved round by round, so that a change in the machine's load falls on
# all of them alike; medians of the rounds.
rounds=${CONVERT_BENCH_ROUNDS:-11}
formats="csv tsv geojson kml gpx"
echo "convert-bench: the formats, $rounds interleaved rounds" >&2
format_times=$data/format-times.txt
: >"$format_times"
for ((r = 0; r < rounds; r++)); do
    for way in forward back; do
        for f in $formats; do
            start=$(date +%s%N)
            "$convert" --no-header --format "$f" <"$data/$way.txt" >/dev/null
            end=$(date +%s%N)
            echo "$way $f $(((end - start) / 1000))" >>"$format_times"
        done
    done
done

# Median wall time in seconds of a way and format.
format_median() {
    awk -v way="$1" -v f="$2" '$1 == way && $2 == f { print $3 }' "$format_times" |
        sort -n | awk '{ v[NR] = $1 } END { printf "%.6f", v[int((NR + 1) / 2)] / 1e6 }'
}

echo
echo "zoridivod-convert, each format beside CSV, 1 000 000 lines, default jobs, medians of $rounds interleaved rounds"
echo
echo "| figure | value | reference | value | ratio | goal |"
echo "|---|---:|---|---:|---:|---|"
for way in forward back; do
    csv_time=$(format_median "$way" csv)
    for f in tsv geojson kml gpx; do
        row "$f, $way" "$(format_median "$way" "$f")" "csv, $way" "$csv_time" 1.3 s
    done
done
csv_rss=$(peak "$convert" --no-header --format csv "$data/forward.txt")
for f in tsv geojson kml gpx; do
    row "peak memory, $f, forward" "$(peak "$convert" --no-header --format "$f" "$data/forward.txt")" \
        "csv, forward" "$csv_rss" 1.1 KiB
done
echo
echo "zoridivod-convert --map, whole process, $cores cores, medians of $runs interleaved rounds"
echo
echo "| figure | value | reference | value | ratio | goal |"
echo "|---|---:|---|---:|---:|---|"
row "forward, 1 000 000 lines, default jobs, --map FILE.svg" "$(median map-forward)" \
    "the same without --map" "$(median plain-forward)" 1.5 s
row "peak memory, 10 000 000 lines, default jobs, --map FILE.svg" "$rss_map_10m" \
    "the same at 100 000 lines" "$rss_map_100k" 1.1 KiB
rm -f "$data/map.svg"

# Ireland's grids: random points over Ireland inside the polynomial's area
# (51.5 N to 55.3 N, 10.4 W to 5.5 W), beside cs2cs to EPSG:29903 (PROJ's
# own operation, by the Helmert set EPSG:1953: PROJ has no EPSG:1041) and
# to EPSG:2157; and --grid auto on a file of Irish and British points in
# turn beside --grid gb on the same file. The box holds sea beyond the
# polynomial's area and Scotland's Mull of Kintyre, whose rows are errors
# (exit status 1), which the rounds allow.
echo "convert-bench: Ireland's grids, $runs interleaved rounds" >&2
irish_points() {
    local file=$1
    [ -s "$file" ] && return
    awk 'BEGIN {
        srand(20270101)
        for (i = 0; i < 1000000; i++)
            printf "%.7f %.7f\n", 51.5 + 3.8 * rand(), -10.4 + 4.9 * rand()
    }' >"$file"
}
irish_points "$data/irish.txt"
[ -s "$data/mixed.txt" ] || paste -d '\n' <(head -n 500000 "$data/irish.txt") \
    <(head -n 500000 "$data/forward.txt") >"$data/mixed.txt"
irish_times=$data/irish-times.csv
interleaved "$irish_times" \
    irish-1 "$convert --no-header --grid irish --jobs 1 <$data/irish.txt >/dev/null; [ \$? -le 1 ]" \
    irish "$convert --no-header --grid irish <$data/irish.txt >/dev/null; [ \$? -le 1 ]" \
    cs2cs-irish "cs2cs -f %.2f EPSG:4258 EPSG:29903 <$data/irish.txt >/dev/null; [ \$? -le 1 ]" \
    itm-1 "$convert --no-header --grid itm --jobs 1 <$data/irish.txt >/dev/null; [ \$? -le 1 ]" \
    itm "$convert --no-header --grid itm <$data/irish.txt >/dev/null; [ \$? -le 1 ]" \
    cs2cs-itm "cs2cs -f %.2f EPSG:4258 EPSG:2157 <$data/irish.txt >/dev/null; [ \$? -le 1 ]" \
    auto-mixed "$convert --no-header --grid auto <$data/mixed.txt >/dev/null; [ \$? -le 1 ]" \
    gb-mixed "$convert --no-header <$data/mixed.txt >/dev/null; [ \$? -le 1 ]"
irish_median() {
    awk -F, -v name="$1" '$1 == name { print $4 }' "$irish_times"
}
echo
echo "zoridivod-convert on Ireland's grids, 1 000 000 points, $cores cores, medians of $runs interleaved rounds"
echo
echo "| figure | value | reference | value | ratio | goal |"
echo "|---|---:|---|---:|---:|---|"
row "--grid irish (the polynomial), --jobs 1" "$(irish_median irish-1)" \
    "cs2cs EPSG:4258 EPSG:29903 -f %.2f" "$(irish_median cs2cs-irish)" 0.5 s
row "--grid irish (the polynomial), default jobs" "$(irish_median irish)" \
    "the same" "$(irish_median cs2cs-irish)" "$many_goal" s
row "--grid itm, --jobs 1" "$(irish_median itm-1)" \
    "cs2cs EPSG:4258 EPSG:2157 -f %.2f" "$(irish_median cs2cs-itm)" 0.5 s
row "--grid itm, default jobs" "$(irish_median itm)" \
    "the same" "$(irish_median cs2cs-itm)" "$many_goal" s
row "--grid auto, half Irish and half British points" "$(irish_median auto-mixed)" \
    "--grid gb on the same file" "$(irish_median gb-mixed)" 1.3 s

# Straight into a GIS: the GeoPackage, typed GeoJSON, start-up and the rows
# at any jobs.
"$(dirname "$0")/gis_bench.sh" "$build"
