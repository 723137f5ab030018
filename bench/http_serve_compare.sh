#!/usr/bin/env bash
# Times the same fetch loop (every file of a ~50 MB build, one new loopback
# connection per request) against WebGLHttpServer and against nginx serving the
# same folder, and prints both medians and their ratio.
# Usage: bench/http_serve_compare.sh [repetitions]   (default 10)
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
NGINX_PID=""
cleanup() {
  if [ -n "${NGINX_PID}" ]; then kill "${NGINX_PID}" 2>/dev/null || true; wait "${NGINX_PID}" 2>/dev/null || true; fi
  rm -rf "${WORK}"
}
trap cleanup EXIT

# The same build as the benchmark generates on its own: index.html and Build/*.br.
SITE="${WORK}/site"
mkdir -p "${SITE}/Build"
head -c $((16 * 1024)) /dev/urandom > "${SITE}/index.html"
head -c $((36 * 1024 * 1024)) /dev/urandom > "${SITE}/Build/game.data.br"
head -c $((10 * 1024 * 1024)) /dev/urandom > "${SITE}/Build/game.wasm.br"
head -c $((4 * 1024 * 1024)) /dev/urandom > "${SITE}/Build/game.framework.js.br"
chmod -R a+rX "${WORK}"  # nginx workers started by root read as nobody

port_is_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
PORT=18080
while ! port_is_free "${PORT}"; do PORT=$((PORT + 1)); done

mkdir -p "${WORK}/nginx"
cat > "${WORK}/nginx/nginx.conf" <<EOF
worker_processes 1;
daemon off;
error_log stderr warn;
pid ${WORK}/nginx/nginx.pid;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  client_body_temp_path ${WORK}/nginx/body;
  proxy_temp_path ${WORK}/nginx/proxy;
  fastcgi_temp_path ${WORK}/nginx/fastcgi;
  uwsgi_temp_path ${WORK}/nginx/uwsgi;
  scgi_temp_path ${WORK}/nginx/scgi;
  types { text/html html; application/javascript js; application/wasm wasm; }
  default_type application/octet-stream;
  server {
    listen 127.0.0.1:${PORT};
    root ${SITE};
    location ~* \.js\.br\$ { types {} default_type application/javascript; add_header Content-Encoding br; }
    location ~* \.wasm\.br\$ { types {} default_type application/wasm; add_header Content-Encoding br; }
    location ~* \.br\$ { add_header Content-Encoding br; }
  }
}
EOF
"${NGINX}" -p "${WORK}/nginx" -c "${WORK}/nginx/nginx.conf" 2> >(grep -v "could not open error log file" >&2) &
NGINX_PID=$!
for _ in $(seq 100); do port_is_free "${PORT}" || break; sleep 0.1; done
if port_is_free "${PORT}"; then echo "nginx did not start" >&2; exit 1; fi

median_ms() {
  "$@" --benchmark_repetitions="${REPETITIONS}" --benchmark_format=json 2>/dev/null |
    jq -r '.benchmarks[] | select(.aggregate_name == "median") | .real_time'
}

OURS="$(HTTP_BENCH_ROOT="${SITE}" median_ms "${BENCH}")"
THEIRS="$(HTTP_BENCH_ROOT="${SITE}" HTTP_BENCH_URL="http://127.0.0.1:${PORT}" median_ms "${BENCH}")"

awk -v ours="${OURS}" -v theirs="${THEIRS}" -v reps="${REPETITIONS}" 'BEGIN {
  printf "fetch of every build file (~50 MB, new connection per file), median of %d runs\n", reps
  printf "  WebGLHttpServer: %8.2f ms\n", ours
  printf "  nginx:           %8.2f ms\n", theirs
  printf "  ratio:           %8.2fx (goal: at most 1.25x)\n", ours / theirs
}'
