#!/usr/bin/env bash
# Without a usable X display the program says so on one line of stderr and exits with 1,
# rather than letting Qt abort with a core dump; in a session without a runtime directory
# it leaves nothing behind then either.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# A display number that nothing on this machine serves.
unused=999
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do unused=$((unused + 1)); done

cases=(
    "unset|DISPLAY unset"
    "|DISPLAY empty"
    ":$unused|DISPLAY=:$unused with no server there"
    ":$unused|DISPLAY=:$unused with no server there, in a session without a runtime directory|bare"
)

for entry in "${cases[@]}"; do
    IFS='|' read -r display what session <<<"$entry"
    out="$E2E_DIR/${what//[^a-zA-Z0-9]/_}"
    environment=(env -u QT_QPA_PLATFORM)
    tmp=
    if [ "$session" = bare ]; then
        tmp="$out.tmp"
        mkdir -p "$tmp"
        environment+=(-u XDG_RUNTIME_DIR TMPDIR="$tmp")
    fi
    if [ "$display" = unset ]; then
        environment+=(-u DISPLAY)
    else
        environment+=(DISPLAY="$display")
    fi
    status=0
    timeout --kill-after=5 "$E2E_WAIT" "${environment[@]}" "$QUORVEL" >"$out.stdout" 2>"$out.stderr" </dev/null || status=$?
    [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "with $what the program hung instead of ending"
    [ "$status" -ne 134 ] && [ "$status" -ne 139 ] || fail "with $what the program crashed (exit code $status): $(cat "$out.stderr")"
    [ "$status" -eq 1 ] || fail "with $what the program ended with $status, not 1; stderr: $(cat "$out.stderr")"
    lines=$(wc -l <"$out.stderr")
    [ "$lines" -eq 1 ] && [ -n "$(tr -d '[:space:]' <"$out.stderr")" ] ||
        fail "with $what stderr should be one line saying why; it has $lines line(s):$(printf '\n'; cat "$out.stderr")"
    if [ -n "$display" ] && [ "$display" != unset ]; then
        grep -qF -- "$display" "$out.stderr" || fail "with $what the message does not name the display: $(cat "$out.stderr")"
    fi
    if [ -n "$tmp" ] && [ -n "$(find "$tmp" -mindepth 1)" ]; then
        fail "with $what the program left behind: $(find "$tmp" -mindepth 1)"
    fi
    note "$what: exit 1, \"$(cat "$out.stderr")\""
done
