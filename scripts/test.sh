#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test.
#   scripts/test.sh             normal build in build/
#   scripts/test.sh --sanitize  AddressSanitizer + UBSan build in build-sanitize/
#   scripts/test.sh --tsan      ThreadSanitizer build in build-tsan/ (extra arguments go to ctest,
#                               for example -R 'EventCore|QuorvaneAnalytics')
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  extra=(-DHUB_SANITIZE=ON)
  shift
elif [ "${1:-}" = "--tsan" ]; then
  build_dir=build-tsan
  extra=(-DHUB_TSAN=ON)
  shift
fi

bash scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${extra[@]}" >/dev/null
cmake --build "$build_dir"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
# GTK's accessibility bridge is of no use to the tests and leaks at exit.
export NO_AT_BRIDGE=1
# The real web view needs a display: without one the tests get a virtual one.
runner=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
"${runner[@]}" ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
