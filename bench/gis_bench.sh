#!/usr/bin/env bash
# zoridivod-convert straight into a GIS, one run side by side on a table of
# 1 000 000 towns (id,name,lat,lon, random points in Great Britain): the
# GeoPackage beside CSV to a file and beside what a user runs instead, GDAL's
# ogr2ogr turning that CSV into a GeoPackage; typed GeoJSON beside CSV; the
# empty run's start-up and the libraries the program loads, with and without
# a GeoPackage; and the GeoPackage's rows at --jobs 1 and the default jobs,
# byte for byte through ogr2ogr -f CSV. Run by convert_bench.sh, or alone.
#   bench/gis_bench.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: gis_bench.sh BUILD_DIR}
convert=$build/bin/zoridivod-convert
data=$build/convert-bench
rounds=${GIS_BENCH_ROUNDS:-3}
mkdir -p "$data"
table=$data/towns.csv
if ! [ -s "$table" ] || [ "$(wc -l <"$table")" -ne 1000001 ]; then
    awk 'BEGIN {
        srand(20270101)
        print "id,name,lat,lon"
        for (i = 1; i <= 1000000; i++)
            printf "%d,town %d,%.7f,%.7f\n", i, i, 50 + 8.5 * rand(), -6 + 7.7 * rand()
    }' >"$table"
fi
out=$data/gis-out
mkdir -p "$out"
"$convert" --columns lat,lon -o "$out/reference.csv" --overwrite "$table" || true

# Wall time of each command, in interleaved rounds after one warm-up round;
# medians in seconds.
# GeoJSON beside CSV both ways: to standard output (/dev/null), as the
# format table of convert_bench.sh compares them, and to a file, where
# GeoJSON's three times the bytes cost the page cache's writing too.
names=(csv-file gpkg ogr2ogr-gpkg geojson-file csv-out geojson-out)
commands=(
    "$convert --columns lat,lon --numeric id -o $out/rows.csv --overwrite $table"
    "$convert --columns lat,lon --numeric id --format gpkg -o $out/rows.gpkg --overwrite $table"
    "ogr2ogr -overwrite -f GPKG $out/ogr.gpkg $out/reference.csv -nln towns -a_srs EPSG:4326 -oo X_POSSIBLE_NAMES=wgs84_lon -oo Y_POSSIBLE_NAMES=wgs84_lat -oo AUTODETECT_TYPE=YES"
    "$convert --columns lat,lon --numeric id --format geojson -o $out/rows.geojson --overwrite $table"
    "$convert --columns lat,lon --numeric id $table >/dev/null"
    "$convert --columns lat,lon --numeric id --format geojson $table >/dev/null"
)
raw=$out/times.txt
: >"$raw"
echo "gis-bench: $rounds interleaved rounds" >&2
for ((r = 0; r <= rounds; r++)); do
    for i in "${!names[@]}"; do
        start=$(date +%s%N)
        sh -c "${commands[$i]}" >/dev/null 2>&1 || true
        end=$(date +%s%N)
        [ "$r" -gt 0 ] && echo "${names[$i]} $(((end - start) / 1000))" >>"$raw"
    done
done
median() {
    awk -v name="$1" '$1 == name { print $2 }' "$raw" | sort -n |
        awk '{ v[NR] = $1 } END { printf "%.6f", v[int((NR + 1) / 2)] / 1e6 }'
}

# An empty run's start-up, with no GeoPackage and with one (GDAL loaded).
hyperfine --style basic -N --warmup 5 --runs 50 --export-csv "$out/empty.csv" \
    -n empty "$convert --no-header /dev/null" \
    -n empty-gpkg "$convert --no-header --format gpkg -o $out/empty.gpkg --overwrite /dev/null" \
    >&2
empty_median() { awk -F, -v name="$1" '$1 == name { print $4 }' "$out/empty.csv"; }
loaded() { LD_DEBUG=files "$@" 2>&1 >/dev/null | grep -c "calling init" || true; }
libs_plain=$(loaded "$convert" --no-header /dev/null)
libs_gpkg=$(loaded "$convert" --no-header --format gpkg -o "$out/empty.gpkg" --overwrite /dev/null)
ldd_count=$(ldd "$convert" | wc -l)

# Peak memory of the GeoPackage run, beside the CSV run's.
peak() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ { print $6 }'
}
rss_csv=$(peak "$convert" --columns lat,lon -o "$out/rows.csv" --overwrite "$table")
rss_gpkg=$(peak "$convert" --columns lat,lon --format gpkg -o "$out/rows.gpkg" --overwrite "$table")

# The rows at one thread and at the default jobs.
"$convert" --columns lat,lon --all --format gpkg -o "$out/j1.gpkg" --overwrite --jobs 1 \
    "$table" || true
"$convert" --columns lat,lon --all --format gpkg -o "$out/jn.gpkg" --overwrite "$table" || true
for j in j1 jn; do
    rm -f "$out/$j.csv"
    ogr2ogr -f CSV -lco GEOMETRY=AS_WKT "$out/$j.csv" "$out/$j.gpkg"
done
if cmp -s "$out/j1.csv" "$out/jn.csv"; then
    same="same bytes, $(($(wc -l <"$out/j1.csv") - 1)) rows"
else
    same="DIFFER"
fi

row() {
    awk -v label="$1" -v fig="$2" -v rlabel="$3" -v ref="$4" -v goal="$5" 'BEGIN {
        ratio = fig / ref
        verdict = "-"
        if (goal != "-") verdict = sprintf("<= %sx %s", goal, ratio <= goal + 1e-12 ? "met" : "MISSED")
        if (fig < 0.1) { f = sprintf("%.1f ms", fig * 1000); r = sprintf("%.1f ms", ref * 1000) }
        else { f = sprintf("%.3f s", fig); r = sprintf("%.3f s", ref) }
        printf "| %s | %s | %s | %s | %.3fx | %s |\n", label, f, rlabel, r, ratio, verdict
    }'
}

echo
echo "zoridivod-convert into a GIS, 1 000 000 records, $(nproc) cores, medians of $rounds interleaved rounds"
echo
echo "| figure | value | reference | value | ratio | goal |"
echo "|---|---:|---|---:|---:|---|"
row "--format gpkg --output FILE" "$(median gpkg)" "csv --output FILE" "$(median csv-file)" 2
row "--format gpkg --output FILE" "$(median gpkg)" "ogr2ogr -f GPKG of the csv" \
    "$(median ogr2ogr-gpkg)" 0.5
row "--format geojson (typed), standard output" "$(median geojson-out)" "csv, standard output" \
    "$(median csv-out)" 1.3
row "--format geojson (typed) --output FILE" "$(median geojson-file)" "csv --output FILE" \
    "$(median csv-file)" -
row "start-up, an empty run, --format gpkg (GDAL loaded)" "$(empty_median empty-gpkg)" \
    "an empty run without" "$(empty_median empty)" -
echo
echo "| figure | value |"
echo "|---|---|"
echo "| start-up, an empty run | $(awk -v t="$(empty_median empty)" 'BEGIN { printf "%.1f ms", t * 1000 }') |"
echo "| libraries initialised, an empty run / with --format gpkg | $libs_plain / $libs_gpkg |"
echo "| ldd of zoridivod-convert | $ldd_count lines, no libgdal: $(ldd "$convert" | grep -c libgdal || true) |"
echo "| peak memory, gpkg / csv, 1 000 000 records | $((rss_gpkg / 1024)) MiB / $((rss_csv / 1024)) MiB |"
echo "| --all gpkg, --jobs 1 and default jobs, ogr2ogr -f CSV | $same |"
echo "| bytes, geojson / csv of the same rows | $(wc -c <"$out/rows.geojson") / $(wc -c <"$out/rows.csv") |"
