#!/bin/sh
# Runs a command on the X display of DISPLAY under a window manager
# (Openbox), which puts a frame and a title bar around each window; the
# manager is ended when the command ends. Exit status: the command's.
set -eu
ready=$(mktemp -d)
trap 'kill "$manager" 2>/dev/null || true; rm -rf "$ready"' EXIT
openbox --sm-disable --config-file /dev/null --startup "touch $ready/up" >/dev/null 2>&1 &
manager=$!
tries=0
while [ ! -e "$ready/up" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "under_window_manager: openbox did not start" >&2
    exit 1
  fi
  sleep 0.1
done
"$@"
