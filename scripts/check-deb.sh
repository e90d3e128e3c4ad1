#!/usr/bin/env bash
# Builds the .deb, installs it with apt as a player would, and checks the installed game with the
# source tree out of the way (tools/check_install.py --root /): it must find its content in
# /usr/share/skyreel and play headless. Meant for a fresh Debian 12 (as root), e.g.
#   ../shared/tools/fresh-debian bash scripts/check-deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(./run package | tail -n 1)
echo "check-deb: built $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --field "$deb" Package Version Depends Recommends Installed-Size
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get install -y -qq "./$deb" >/dev/null
echo "check-deb: installed; $(dpkg -L skyreel | wc -l) paths"
# The source tree (and the build's content in it) is moved away while the installed copy runs.
checker=$(mktemp -d)/check_install.py
cp tools/check_install.py "$checker"
here=$(pwd)
hidden="$here.hidden-$$"
mv "$here" "$hidden"
trap 'mv "$hidden" "$here"' EXIT
cd /
python3 "$checker" --root / --prefix /usr
