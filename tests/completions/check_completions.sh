#!/usr/bin/env bash
# check_completions.sh SHELL FOLDER: loads the completions that the build
# wrote into FOLDER (bash/, zsh/, fish/) in SHELL, and holds what <Tab>
# offers to a table of cases: option names, the values of each closed set,
# files for a file argument and for the converter's operands, none where a
# closed set is asked for.
set -euo pipefail
shell=$1
folder=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
touch rows.csv

# The matches for LINE, each without a "--name=" before its value, sorted.
offered() {
  local program=${1%% *}
  case $shell in
    bash) "$here/bash_complete.sh" "$folder/bash/$program" "$1" ;;
    zsh) zsh -f "$here/zsh_complete.zsh" "$folder/zsh" "$1" ;;
    fish) fish --no-config -c "source $folder/fish/$program.fish; complete -C '$1'" | cut -f1 ;;
  esac | sed 's/^--[a-z-]*=//' | sort -u
}

failures=0
# LINE | the matches it must offer | a match it must not offer
while IFS='|' read -r line wanted unwanted; do
  [[ -z $line || $line == \#* ]] && continue
  got=$(offered "$line")
  for word in $wanted; do
    if ! grep -qxF -- "$word" <<<"$got"; then
      echo "$shell: '$line<Tab>' does not offer $word; it offers: $(echo $got)"
      failures=$((failures + 1))
    fi
  done
  if [[ -n $unwanted ]] && grep -qxF -- "$unwanted" <<<"$got"; then
    echo "$shell: '$line<Tab>' offers $unwanted"
    failures=$((failures + 1))
  fi
done <<'CASES'
zoridivod-convert --for|--format|--fields
zoridivod-convert --format |csv tsv geojson kml gpx|rows.csv
zoridivod-convert --format=g|geojson gpx|csv
zoridivod-convert --transform |helmert ostn15|rows.csv
zoridivod-convert --figures |2 4 6 8 10|rows.csv
zoridivod-convert -j 4 --map |rows.csv|
zoridivod-convert --tsv |rows.csv|
zoridivod-convert --|--columns --no-header --jobs --map --version|
zoridivod --ost|--ostn15|
zoridivod -pla|-platform|
zoridivod ||rows.csv
CASES
if [[ $failures -ne 0 ]]; then
  exit 1
fi
echo "$shell: every case completes"
