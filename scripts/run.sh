#!/usr/bin/env bash
# Installs what is missing, builds, and runs what the hub has so far: the
# development backend on the demo content (the demo games' archives included).
#   scripts/run.sh [--port N]   (default port 8080)
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
if [ "${1:-}" = "--port" ] && [ -n "${2:-}" ]; then port="$2"; fi

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build --target hub_devbackend demo_games
exec build/app/hub_devbackend --content assets/demo --content build/demo --port "$port"
