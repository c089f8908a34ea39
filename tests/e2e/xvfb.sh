# Sourced: start_xvfb WIDTHxHEIGHT [XVFB OPTIONS...] starts a fresh Xvfb on a display it picks itself, waits until
# it accepts connections, and sets DISPLAY and xvfb (its process ID). Picking the display itself
# and naming it once ready, the server races neither a display in use nor the first client.
start_xvfb() {
  local ready log
  ready=$(mktemp)
  log=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp "${@:2}" 3>"$ready" >"$log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [[ -s "$ready" ]] && break; sleep 0.05; done
  if [[ ! -s "$ready" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    rm -f "$ready" "$log"
    return 1
  fi
  export DISPLAY=:$(head -n 1 "$ready")
  rm -f "$ready" "$log"
}
