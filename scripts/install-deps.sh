#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose: build (and run), test
# (which includes building the Debian package) or bench. DEPS=0 skips this.
set -euo pipefail

# The translations are built with Qt Linguist's tools (qt6-l10n-tools; qt6-tools-dev has their
# CMake functions); Qt's own translations give its standard texts (the edit fields' menus) and
# Noto Sans CJK draws Japanese and Chinese, each in its own forms of the shared characters.
# libxkbcommon-dev: Qt's CMake package looks for it and reports "Could NOT find XKB" when it is
# missing, which the program does not need but reads like a fault.
build=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools
       libxcb1-dev libxcb-screensaver0-dev libfontconfig-dev libgl-dev libxkbcommon-dev fonts-dejavu-core
       fonts-dejavu-extra qt6-translations-l10n fonts-noto-cjk)
test=(xvfb openbox xfwm4 kwin-x11 kwin-style-breeze mutter i3-wm fluxbox weston xwayland qt6-wayland xdotool
      x11-utils x11-xserver-utils imagemagick faketime dbus dbus-x11 dpkg-dev file desktop-file-utils appstream
      lintian python3-pyatspi at-spi2-core xclip python3-xlib valgrind orca speech-dispatcher
      speech-dispatcher-audio-plugins)
bench=(zenity yad gxmessage x11-utils procps python3-xlib xclip)

wanted=()
for purpose in "$@"; do
    case "$purpose" in
        build) wanted+=("${build[@]}") ;;
        test) wanted+=("${build[@]}" "${test[@]}") ;;
        bench) wanted+=("${build[@]}" "${test[@]}" "${bench[@]}") ;;
        *) echo "usage: $0 build|test|bench ..." >&2; exit 2 ;;
    esac
done
[ "${DEPS:-1}" != 0 ] || exit 0

# Where nothing can be installed from here, the build goes on with what the system has,
# and fails plainly if something is really missing.
cannot_install() {
    echo "$0: $1; the Debian packages needed are: $2" >&2
    echo "$0: going on with what is installed (DEPS=0 skips this step)." >&2
    exit 0
}

command -v dpkg-query >/dev/null || cannot_install "this system has no dpkg-query" "${wanted[*]}"
missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command -v apt-get >/dev/null || cannot_install "this system has no apt-get" "${missing[*]}"
# sudo would drop DEBIAN_FRONTEND from the environment, so env sets it on the far side.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || cannot_install "installing needs root, and this system has no sudo" "${missing[*]}"
    apt=(sudo "${apt[@]}")
fi

# apt-get update does not wait for another apt that holds the package lists (the lock
# timeout above is for installing), so it is tried again while one does, for up to 10 min.
update() {
    local output waited=0
    until output=$("${apt[@]}" update -qq 2>&1); do
        if [[ "$output" != *lists/lock* ]] || [ "$waited" -ge 600 ]; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        [ "$waited" -gt 0 ] || echo "Another apt is updating the package lists; waiting for it."
        sleep 5
        waited=$((waited + 5))
    done
    [ -z "$output" ] || printf '%s\n' "$output"
}

echo "Installing: ${missing[*]}"
update
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
