#!/usr/bin/env bash
# Installs the Debian packages the build, the game, the tests and the .deb (file: CPack reads
# the executable's libraries with it; locales: the charmaps the comma-decimal locale tests build
# their own locale from) need, when any is missing;
# with "fuzz", also what the fuzz targets need (clang and its libFuzzer runtime).
# Runs apt-get as root, or through sudo for a normal user.
set -euo pipefail

PACKAGES=(
  build-essential make cmake ninja-build pkg-config git python3 clang-format
  libsdl2-dev libx11-dev libepoxy-dev libglm-dev nlohmann-json3-dev libsqlite3-dev libopenal-dev libstb-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  librsvg2-bin fonts-oldstandard fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libglx-mesa0 libegl-mesa0 mesa-utils
  python3 valgrind
  desktop-file-utils appstream file locales
)

if [ "${1:-}" = fuzz ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO="sudo"; else
    echo "Missing packages (${missing[*]}) and no sudo: install them as root." >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
