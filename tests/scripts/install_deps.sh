#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins for dpkg-query, apt-get, sudo and id on PATH:
# it installs only what is missing, hands apt its non-interactive front end through sudo,
# waits for another apt that holds the package lists or dpkg, goes on where nothing can be
# installed, and does nothing with DEPS=0.
#
#   tests/scripts/install_deps.sh path/to/install-deps.sh
set -euo pipefail

script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-install-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL (install_deps): $*" >&2
    failed=1
}

# Every stand-in appends what it was called with to $work/calls, one line a call. The
# system's own tools that the script needs besides are linked in as they are.
tools="$work/tools"
mkdir -p "$tools"
for tool in bash env grep sleep cat; do
    ln -s "$(command -v "$tool")" "$tools/$tool"
done
cat >"$tools/dpkg-query" <<'EOF'
#!/bin/sh
# Reports every package installed but those named in $NOT_INSTALLED.
for package in $NOT_INSTALLED; do
    [ "$package" = "$3" ] && exit 1
done
printf 'install ok installed'
EOF
cat >"$tools/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"$CALLS"
# The first $LOCKED_UPDATES updates find the package lists locked, as apt says it.
if [ "$3" = update ] || [ "$4" = update ]; then
    count=$(cat "$CALLS.updates" 2>/dev/null || echo 0)
    echo $((count + 1)) >"$CALLS.updates"
    if [ "$count" -lt "${LOCKED_UPDATES:-0}" ]; then
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
        echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
        exit 100
    fi
fi
EOF
cat >"$tools/sudo" <<'EOF'
#!/bin/sh
# As sudo does by default: the command runs with a reset environment.
echo "sudo $*" >>"$CALLS"
exec env -i PATH="$PATH" CALLS="$CALLS" LOCKED_UPDATES="${LOCKED_UPDATES:-}" "$@"
EOF
cat >"$tools/id" <<'EOF'
#!/bin/sh
echo "${FAKE_UID:-0}"
EOF
# The stand-ins only: chmod follows a link to the system's own program.
chmod +x "$tools/dpkg-query" "$tools/apt-get" "$tools/sudo" "$tools/id"

# Runs the script with PATH holding only the stand-ins; $1 names the case, the rest are
# variables for the stand-ins, then -- and the script's arguments.
run() {
    local name=$1
    shift
    local variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    : >"$work/calls"
    rm -f "$work/calls.updates"
    status=0
    env -i PATH="$tools" CALLS="$work/calls" DEBIAN_FRONTEND=readline "${variables[@]}" \
        bash "$script" "$@" >"$work/$name.out" 2>&1 || status=$?
    calls=$(cat "$work/calls")
    output=$(cat "$work/$name.out")
}

run everything-there -- test
[ "$status" -eq 0 ] || fail "with everything installed the script ended with $status: $output"
[ -z "$calls" ] || fail "with everything installed the script ran: $calls"

run two-missing NOT_INSTALLED="lintian xvfb" -- test
[ "$status" -eq 0 ] || fail "with two packages missing the script ended with $status: $output"
grep -qx 'apt-get DEBIAN_FRONTEND=noninteractive -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends xvfb lintian' <<<"$calls" ||
    fail "with xvfb and lintian missing the script should install just those, without questions and waiting for dpkg; it ran: $calls"
grep -q 'apt-get .*-o DPkg::Lock::Timeout=600 update' <<<"$calls" || fail "the script did not update the package lists: $calls"
grep -q '^sudo' <<<"$calls" && fail "as root the script used sudo: $calls"

run through-sudo FAKE_UID=1000 NOT_INSTALLED=cmake -- build
[ "$status" -eq 0 ] || fail "through sudo the script ended with $status: $output"
grep -qx 'apt-get DEBIAN_FRONTEND=noninteractive .* install -y -qq --no-install-recommends cmake' <<<"$calls" ||
    fail "through sudo apt-get should still get DEBIAN_FRONTEND=noninteractive; it ran: $calls"
grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get' <<<"$calls" || fail "not root, the script did not use sudo: $calls"

run lists-locked NOT_INSTALLED=cmake LOCKED_UPDATES=1 -- build
[ "$status" -eq 0 ] || fail "with the package lists locked once the script ended with $status: $output"
[ "$(grep -c ' update' <<<"$calls")" -eq 2 ] || fail "with the package lists locked once the script should update twice; it ran: $calls"
grep -q ' install .* cmake' <<<"$calls" || fail "after waiting for the package lists the script did not install: $calls"
grep -q 'waiting' <<<"$output" || fail "the script did not say what it waits for: $output"

rm "$tools/dpkg-query"
run no-dpkg NOT_INSTALLED=cmake -- build
[ "$status" -eq 0 ] || fail "without dpkg-query the script should go on; it ended with $status: $output"
grep -q 'qt6-base-dev' <<<"$output" || fail "without dpkg-query the script should name the packages needed: $output"
[ -z "$calls" ] || fail "without dpkg-query the script ran: $calls"

run deps-off DEPS=0 -- test
[ "$status" -eq 0 ] && [ -z "$output" ] || fail "with DEPS=0 the script ended with $status and said: $output"

[ "$failed" -eq 0 ] && echo "install_deps: passed"
exit "$failed"
