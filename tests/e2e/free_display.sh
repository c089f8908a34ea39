#!/usr/bin/env bash
# Prints the first X display name from :FIRST to :LAST that no server holds, or fails.
# Usage: free_display.sh FIRST LAST
for n in $(seq "$1" "$2"); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
    echo ":$n"
    exit 0
  fi
done
echo "no free X display number" >&2
exit 1
