#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the hub need.
# Idempotent: does nothing (quietly) when all of them are present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev nlohmann-json3-dev libutfcpp-dev libcli11-dev
  libzip-dev zlib1g-dev zip unzip brotli
  libcurl4-openssl-dev ca-certificates libcpp-httplib-dev libssl-dev
  libpugixml-dev libstb-dev
  libwebkit2gtk-4.1-dev libgtk-3-dev libpango1.0-dev libcairo2-dev libxtst-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core
  nodejs python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
