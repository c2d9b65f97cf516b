#!/usr/bin/env zsh
# zsh_complete.zsh FOLDER LINE: the matches that zsh's completion system
# offers on <Tab> after LINE, one a line, with the completion functions of
# FOLDER first in fpath. An interactive zsh on a pseudo-terminal (zpty)
# types the line; compadd, wrapped, prints each match it is given.
emulate -L zsh
zmodload zsh/zpty
folder=$1 line=$2
zpty shell zsh -f -i
zpty -w shell "PS1=''; fpath=($folder \$fpath); autoload -Uz compinit; compinit -u -D"
# The markers are written split, so that the echo of these lines holds none.
zpty -w shell 'compadd() { if (( ${@[(I)-[OAD]*]} )); then builtin compadd "$@"; return; fi;
  local -a found; builtin compadd -O found "$@"; print -rl -- ${(@)^found/#/"MA""TCH:"};
  builtin compadd "$@"; }'
zpty -w shell 'comppostfuncs=(matches-end); matches-end() { print -r -- "END-OF""-MATCHES"; }'
zpty -w -n shell "$line"$'\t'
output=()
for _ in {1..400}; do
  if zpty -r -t shell chunk; then
    output+=("$chunk")
    [[ $chunk == *END-OF-MATCHES* ]] && break
  else
    sleep 0.025
  fi
done
zpty -d shell
[[ ${output[*]} == *END-OF-MATCHES* ]] || { print -u2 "zsh_complete: no completion ran"; exit 1 }
print -rl -- "${output[@]}" | tr -d '\r' | sed -n 's/.*MATCH:\([^[:space:]]*\).*/\1/p'
