#!/usr/bin/env bash
# The whole hub's figures on the development backend with the demo content (a
# Release build in build-bench/), each the median over the runs:
#  - process start to the home rows: the hub program started with a fresh data
#    folder until its log reports the menu state (boot ends there, once the
#    catalog's rows and the categories are loaded);
#  - tap to the game's first message on a cache miss of a ~50 MB build and on
#    the cache hit that follows (bench/hub_road_bench.cpp, in one process).
# Without a display it runs under xvfb-run.
# Usage: bench/hub_road_figures.sh [runs]   (default 5)
set -euo pipefail

RUNS="${1:-5}"
SOURCE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${SOURCE_DIR}/build-bench"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${HUB_FIGURES_UNDER_XVFB:-}" ]; then
  HUB_FIGURES_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

cmake -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "${BUILD_DIR}" --target hub_devbackend hub_program demo_games hub_road_bench >/dev/null

WORK="$(mktemp -d)"
BACKEND_PID=""
cleanup() {
  if [ -n "${BACKEND_PID}" ]; then kill "${BACKEND_PID}" 2>/dev/null || true; wait "${BACKEND_PID}" 2>/dev/null || true; fi
  rm -rf "${WORK}"
}
trap cleanup EXIT

"${BUILD_DIR}/app/hub_devbackend" --content "${SOURCE_DIR}/assets/demo" --content "${BUILD_DIR}/demo" \
  --port 0 --quiet >"${WORK}/backend.out" 2>&1 &
BACKEND_PID=$!
ADDRESS=""
for _ in $(seq 200); do
  ADDRESS=$(sed -n 's/^listening on //p' "${WORK}/backend.out")
  [ -n "${ADDRESS}" ] && break
  sleep 0.1
done
[ -n "${ADDRESS}" ] || { echo "hub_road_figures: the development backend did not start" >&2; exit 1; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One boot: seconds from the program's start to its menu state, or "failed".
boot_once() {
  local data="$1" log="${WORK}/hub.log" start now pid
  : >"${log}"
  start=$(date +%s%N)
  "${BUILD_DIR}/app/hub" --backend "${ADDRESS}" --data "${data}" --log-level info >"${log}" 2>&1 &
  pid=$!
  while kill -0 "${pid}" 2>/dev/null; do
    if grep -q "Active state: MenuState" "${log}"; then
      now=$(date +%s%N)
      kill -TERM "${pid}"; wait "${pid}" 2>/dev/null || true
      awk -v ns=$((now - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
      return
    fi
    if [ $(( ($(date +%s%N) - start) / 1000000000 )) -gt 120 ]; then break; fi
    sleep 0.005
  done
  kill -TERM "${pid}" 2>/dev/null || true; wait "${pid}" 2>/dev/null || true
  echo failed
}

boots=()
for i in $(seq "${RUNS}"); do
  seconds=$(boot_once "${WORK}/data-${i}")
  echo "boot ${i}: process start to the home rows ${seconds} s"
  [ "${seconds}" != failed ] || exit 1
  boots+=("${seconds}")
done
echo "median over ${RUNS} runs: process start to the home rows $(printf '%s\n' "${boots[@]}" | median) s"

"${BUILD_DIR}/bench/hub_road_bench" "${RUNS}"
