#!/usr/bin/env bash
# Installs what is missing, builds, and runs the hub on the development backend
# with the demo content (the demo games' archives included). Without a display
# it runs under xvfb-run, writes a picture of the home window after boot to
# build/run/home.png and exits.
#   scripts/run.sh [more hub options, as --lite or --size 1080x1920]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build --target hub_devbackend hub_program demo_games

run=build/run
mkdir -p "$run"
: >"$run/devbackend.out"
build/app/hub_devbackend --content assets/demo --content build/demo --port 0 \
  >"$run/devbackend.out" 2>"$run/devbackend.log" &
backend=$!
trap 'kill "$backend" 2>/dev/null || true; wait "$backend" 2>/dev/null || true' EXIT

address=""
for _ in $(seq 200); do
  address=$(sed -n 's/^listening on //p' "$run/devbackend.out")
  [ -n "$address" ] && break
  if ! kill -0 "$backend" 2>/dev/null; then
    echo "run.sh: the development backend did not start:" >&2
    cat "$run/devbackend.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$address" ]; then
  echo "run.sh: the development backend did not start in time" >&2
  exit 1
fi
echo "development backend: $address (requests in $run/devbackend.log)"

hub=(build/app/hub --backend "$address" --data "$run/data")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "${hub[@]}" "$@"
else
  echo "no display: running under xvfb-run for a picture of the home window"
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    "${hub[@]}" --screenshot "$run/home.png" --after-seconds 10 "$@"
  echo "home window: $PWD/$run/home.png"
fi
