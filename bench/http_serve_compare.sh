#!/usr/bin/env bash
# Times the same fetch loops (every file of a ~50 MB build of 24 files, one new
# loopback connection per request) against WebGLHttpServer and against nginx
# serving the same folder, each server in a process of its own: one client against nginx with one worker, and 8
# clients at once against nginx with 4 workers. Runs alternate between the two
# servers; prints the medians and their ratios, after checking that both servers
# answer every file with the same body and every header line of ours.
# Usage: bench/http_serve_compare.sh [pairs]   (default 10)
set -euo pipefail

REPETITIONS="${1:-10}"
SOURCE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${SOURCE_DIR}/build-bench"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
need=()
command -v nginx >/dev/null 2>&1 || [ -x /usr/sbin/nginx ] || need+=(nginx-light)
command -v jq >/dev/null 2>&1 || need+=(jq)
if [ ${#need[@]} -gt 0 ]; then
  echo "http_serve_compare: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
  # The package starts a system-wide nginx on port 80; this script runs its own.
  $SUDO systemctl disable --now nginx >/dev/null 2>&1 || $SUDO service nginx stop >/dev/null 2>&1 || true
fi
NGINX="$(command -v nginx || echo /usr/sbin/nginx)"

cmake -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "${BUILD_DIR}" --target http_serve_bench >/dev/null
BENCH="${BUILD_DIR}/bench/http_serve_bench"

WORK="$(mktemp -d)"
NGINX_PIDS=()
cleanup() {
  for pid in "${NGINX_PIDS[@]}"; do kill "${pid}" 2>/dev/null || true; wait "${pid}" 2>/dev/null || true; done
  rm -rf "${WORK}"
}
trap cleanup EXIT

# The build the benchmark generates on its own.
SITE="${WORK}/site"
HTTP_BENCH_WRITE_BUILD="${SITE}" "${BENCH}"
chmod -R a+rX "${WORK}"  # nginx workers started by root read as nobody

port_is_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
free_port() {
  local port=$1
  while ! port_is_free "${port}"; do port=$((port + 1)); done
  echo "${port}"
}

# start_nginx NAME WORKERS PORT: an nginx of its own serving the build.
start_nginx() {
  local dir="${WORK}/$1"
  mkdir -p "${dir}"
  cat > "${dir}/nginx.conf" <<CONF
worker_processes $2;
daemon off;
error_log stderr warn;
pid ${dir}/nginx.pid;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  client_body_temp_path ${dir}/body;
  proxy_temp_path ${dir}/proxy;
  fastcgi_temp_path ${dir}/fastcgi;
  uwsgi_temp_path ${dir}/uwsgi;
  scgi_temp_path ${dir}/scgi;
  types {
    text/html html; application/javascript js; application/wasm wasm; text/css css;
    application/json json; image/png png; image/x-icon ico;
  }
  default_type application/octet-stream;
  server {
    listen 127.0.0.1:$3;
    root ${SITE};
    location ~* \.js\.br\$ { types {} default_type application/javascript; add_header Content-Encoding br; }
    location ~* \.wasm\.br\$ { types {} default_type application/wasm; add_header Content-Encoding br; }
    location ~* \.br\$ { types {} default_type application/octet-stream; add_header Content-Encoding br; }
  }
}
CONF
  "${NGINX}" -p "${dir}" -c "${dir}/nginx.conf" 2> >(grep -v "could not open error log file" >&2) &
  NGINX_PIDS+=($!)
  for _ in $(seq 100); do port_is_free "$3" || break; sleep 0.1; done
  if port_is_free "$3"; then echo "nginx did not start" >&2; exit 1; fi
}

ONE_PORT="$(free_port 18080)"
start_nginx nginx1 1 "${ONE_PORT}"
FOUR_PORT="$(free_port $((ONE_PORT + 1)))"
start_nginx nginx4 4 "${FOUR_PORT}"

HTTP_BENCH_ROOT="${SITE}" HTTP_BENCH_COMPARE_URL="http://127.0.0.1:${ONE_PORT}" "${BENCH}"

# run_ms CLIENTS [URL]: the time of one benchmark run, in milliseconds; without
# a URL against our server, which the benchmark starts in a process of its own.
run_ms() {
  local url=()
  if [ -n "${2:-}" ]; then url=("HTTP_BENCH_URL=$2"); fi
  env HTTP_BENCH_ROOT="${SITE}" "${url[@]}" "${BENCH}" --benchmark_filter="BM_FetchBuild/$1/" \
      --benchmark_min_time=0.5 --benchmark_format=json 2>/dev/null |
    jq -r '.benchmarks[0].real_time'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# compare LABEL CLIENTS URL: alternating runs of ours and nginx's.
compare() {
  local ours=() theirs=()
  for _ in $(seq "${REPETITIONS}"); do
    ours+=("$(run_ms "$2")")
    theirs+=("$(run_ms "$2" "$3")")
  done
  local o t
  o="$(printf '%s\n' "${ours[@]}" | median)"
  t="$(printf '%s\n' "${theirs[@]}" | median)"
  awk -v label="$1" -v ours="${o}" -v theirs="${t}" -v reps="${REPETITIONS}" 'BEGIN {
    printf "%s, median of %d alternating runs\n", label, reps
    printf "  WebGLHttpServer: %8.2f ms\n", ours
    printf "  nginx:           %8.2f ms\n", theirs
    printf "  ratio:           %8.2fx (goal: at most 1.0x)\n", ours / theirs
  }'
}

compare "every build file (24, ~50 MB), one client, new connection per file; nginx with 1 worker" 1 \
  "http://127.0.0.1:${ONE_PORT}"
compare "every build file by 8 clients at once; nginx with 4 workers" 8 "http://127.0.0.1:${FOUR_PORT}"
