# Sourced: serve_folder DIR serves the folder on a free port of the loopback, chosen by the
# server and read from what it says; it sets $port and $server, and stops the server on exit.
serve_folder() {
  local log
  log=$(mktemp)
  python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$1" >"$log" 2>&1 &
  server=$!
  trap "kill $server 2>/dev/null; rm -f '$log'" EXIT
  port=""
  for _ in $(seq 100); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$log" | head -n 1)
    [[ -n "$port" ]] && return 0
    sleep 0.1
  done
  echo "the web server did not start:"
  cat "$log"
  return 1
}
