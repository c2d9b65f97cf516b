#!/usr/bin/env bash
# bash_complete.sh SCRIPT LINE: the matches that SCRIPT's completion function
# offers for the last word of LINE, one a line, as bash-completion calls it
# on <Tab>.
set -uo pipefail
source /usr/share/bash-completion/bash_completion
source "$1"
read -r -a COMP_WORDS <<<"$2"
# A line that ends in a blank completes a new, empty word.
[[ $2 == *" " ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE=$2
COMP_POINT=${#COMP_LINE}
COMPREPLY=()
function=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
"$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
