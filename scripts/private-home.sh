#!/usr/bin/env bash
# Runs a command with a home of its own: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
# XDG_STATE_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR all point into one fresh folder, which
# goes when the command ends. What the command and every program it starts would write
# there (settings, caches such as fontconfig's, Qt's runtime directory, a settings daemon's
# files) never reaches the user's own, and nobody's configuration or autostart applies.
#
#   scripts/private-home.sh -- command args...
#
# The exit code is the command's; 125 means the folder could not be made.
set -euo pipefail

[ "${1:-}" != -- ] || shift
[ $# -gt 0 ] || { echo "usage: $0 -- command args..." >&2; exit 125; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-home.XXXXXX") || exit 125
command_pid=
stop() {
    # A second signal must not cut the tidying short.
    trap '' TERM INT HUP
    if [ -n "$command_pid" ]; then
        kill "$command_pid" 2>/dev/null || true
        wait "$command_pid" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# A runtime directory is the user's alone (XDG base directory rules); the others are
# made so too.
mkdir -m 700 "$folder/home" "$folder/config" "$folder/data" "$folder/state" "$folder/cache" "$folder/runtime"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" \
    XDG_STATE_HOME="$folder/state" XDG_CACHE_HOME="$folder/cache" XDG_RUNTIME_DIR="$folder/runtime"
# Tells scripts/with-display.sh that it already runs in one.
export QUORVEL_PRIVATE_HOME="$folder"

# In the background, so that a signal reaches the trap at once rather than once the
# command ends; stdin is passed on explicitly since a background job would get /dev/null.
"$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
exit "$status"
