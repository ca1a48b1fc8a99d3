#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose: build (and run), test
# (which includes building the Debian package) or bench.
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libxcb1-dev libgl-dev
       fonts-dejavu-core fonts-dejavu-extra)
test=(xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick faketime dbus
      dpkg-dev file desktop-file-utils appstream lintian python3-pyatspi at-spi2-core xclip python3-xlib)
bench=(zenity yad x11-utils procps)

wanted=()
for purpose in "$@"; do
    case "$purpose" in
        build) wanted+=("${build[@]}") ;;
        test) wanted+=("${build[@]}" "${test[@]}") ;;
        bench) wanted+=("${build[@]}" "${test[@]}" "${bench[@]}") ;;
        *) echo "usage: $0 build|test|bench ..." >&2; exit 2 ;;
    esac
done

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
    echo "These packages are needed but this system has no apt-get: ${missing[*]}" >&2
    echo "Install their equivalents with your package manager, then run make again." >&2
    exit 1
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
