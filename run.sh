#!/usr/bin/env bash
# Installs what is missing, builds and starts the client. Extra arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMENAGERIE_TESTS=OFF -DMENAGERIE_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
exec "$build/menagerie" "$@"
