#!/usr/bin/env bash
# Installs what is missing, builds and starts the client. Extra arguments go to the client.
# Unless server addresses are given, the stand-in server is started on loopback and the client
# pointed at it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMENAGERIE_TESTS=OFF -DMENAGERIE_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target menagerie local-server
# The browser login comes back through a "menagerie:" link: make this client its handler.
tools/register-deeplink.sh "$build/menagerie" || echo "run.sh: the login links could not be registered" >&2

for arg in "$@"; do
  case "$arg" in
    --game-url|--account-url|--maintenance-url) exec "$build/menagerie" "$@" ;;
  esac
done

log=$(mktemp)
"$build/local-server" --port 0 --scenario tools/local-server/scenarios/default.json >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
url=""
for _ in $(seq 1 100); do
  url=$(sed -n 's/^local-server listening on \(http:[^ ]*\)$/\1/p' "$log")
  [ -n "$url" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "run.sh: the local server did not start" >&2
  exit 1
fi
status=0
"$build/menagerie" --game-url "$url" --account-url "$url" --maintenance-url "$url/maintenance" "$@" || status=$?
exit "$status"
