#!/usr/bin/env bash
# Start-up time and peak memory of the program beside an empty window with
# the same widgets, as whole processes under a private Xvfb: each process is
# ended right after its first window is exposed (quit_on_expose.so, preloaded).
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
bin="$(cd "$1" && pwd)/bin"
runs=${2:-40}
program="$bin/zoridivod"
empty="$bin/zoridivod-empty-window"
preload="$bin/quit_on_expose.so"
for f in "$program" "$empty" "$preload"; do
  [ -e "$f" ] || { echo "bench-startup: $f is missing" >&2; exit 1; }
done

if [ -z "${BENCH_STARTUP_IN_XVFB:-}" ]; then
  export BENCH_STARTUP_IN_XVFB=1
  exec "$(dirname "$0")/../scripts/with-xvfb" 1920x1080x24 "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Interleaved by hyperfine's own order: program first, then the empty window,
# each with warm-up runs so that both start from a warm file cache.
hyperfine --shell=none --warmup 5 --runs "$runs" --export-csv "$work/times.csv" \
  --command-name program "env LD_PRELOAD=$preload $program" \
  --command-name empty "env LD_PRELOAD=$preload $empty"

# Median of the peak resident set sizes over repeated runs, in KiB.
peak_rss() {
  for _ in $(seq 15); do
    env LD_PRELOAD="$preload" /usr/bin/time -v "$1" 2>&1 >/dev/null |
      awk -F': ' '/Maximum resident set size/ {print $2}'
  done | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}
rss_program=$(peak_rss "$program")
rss_empty=$(peak_rss "$empty")

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds).
median() { awk -F, -v name="$1" '$1 == name {print $4}' "$work/times.csv"; }
t_program=$(median program)
t_empty=$(median empty)

awk -v tp="$t_program" -v te="$t_empty" -v rp="$rss_program" -v re="$rss_empty" 'BEGIN {
  print ""
  print "Start-up to the first exposed window and peak memory (medians, under Xvfb)"
  print ""
  print "| figure | program | empty window, same widgets | ratio | goal |"
  print "|---|---:|---:|---:|---|"
  rt = tp / te; rm = rp / re
  printf "| start-up | %.1f ms | %.1f ms | %.3fx | <= 1.1x %s |\n", tp * 1000, te * 1000, rt, rt <= 1.1 ? "met" : "MISSED"
  printf "| peak resident memory | %.1f MiB | %.1f MiB | %.3fx | <= 1.05x %s |\n", rp / 1024, re / 1024, rm, rm <= 1.05 ? "met" : "MISSED"
}'
