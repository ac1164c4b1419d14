#!/usr/bin/env bash
# Makes a Wine prefix for running the cross-built programs, and with --session also starts a
# persistent Wine server for it and boots its session (the services every program would
# otherwise wait for):
#   wine-prefix.sh DIRECTORY [--session]
# With the 32-bit Wine installed the prefix holds 32-bit Windows too, so one prefix runs the
# programs of both MinGW builds. Up to three attempts, which share one time budget
# (ORVANTE_WINE_SETUP_MINUTES, 25 by default): on a quiet machine all of it takes under three
# minutes, the 32-bit half alone has taken 13 under load, and a hang must not eat the run.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-paths.sh"
export WINEPREFIX="$1"
session="${2:-}"
minutes="${ORVANTE_WINE_SETUP_MINUTES:-25}"
deadline=$((SECONDS + minutes * 60))
# Seconds left of the budget, at least one (a time limit of 0 would be none).
left() { echo $((deadline > SECONDS ? deadline - SECONDS : 1)); }

created() {
    [ -f "$WINEPREFIX/system.reg" ] && [ -f "$WINEPREFIX/user.reg" ] &&
        [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] &&
        { [ ! -x "$WINE32" ] || [ -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; }
}

create() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # wineboot may give up waiting for the boot before it is done (exit status 53), so the
    # server's ending marks the end instead.
    timeout "$(left)" "${FIXED_LAYOUT[@]}" "$WINE64" wineboot --init >/dev/null 2>&1 || true
    timeout "$(left)" "$WINESERVER" --wait && created || return 1
    # Windows stay unmanaged: with no window manager (Xvfb) Wine would otherwise wait a second
    # for one each time a window is shown or destroyed. Written while the server is down,
    # which saves a process start (about a minute for a 32-bit one under qemu).
    printf '\n[Software\\\\Wine\\\\X11 Driver] %s\n"Managed"="N"\n' "$(date +%s)" \
        >>"$WINEPREFIX/user.reg"
    # No debugger: a program that crashes then ends at once with the fault's code, and Wine's
    # one-line report on stderr. winedbg would show a crash dialog that no one closes on a
    # headless display, and without its dialog it sometimes lets the program exit with 0.
    local key
    for key in 'Software\\Microsoft' 'Software\\Wow6432Node\\Microsoft'; do
        printf '\n[%s\\\\Windows NT\\\\CurrentVersion\\\\AeDebug] %s\n"Debugger"=""\n' \
            "$key" "$(date +%s)" >>"$WINEPREFIX/system.reg"
    done
}

# One server for every program that follows, its services started before anything is timed;
# they sometimes crash under emulation, hence the attempts.
boot_session() {
    "$WINESERVER" -p
    timeout "$(left)" "${FIXED_LAYOUT[@]}" "$WINE64" wineboot >/dev/null 2>&1
}

for attempt in 1 2 3; do
    [ "$SECONDS" -lt "$deadline" ] || break
    if created || create; then
        if [ "$session" != "--session" ] || boot_session; then
            exit 0
        fi
        echo "wine-prefix: the session in $WINEPREFIX did not boot (attempt $attempt)" >&2
    else
        echo "wine-prefix: attempt $attempt to create $WINEPREFIX failed" >&2
    fi
    "$WINESERVER" -k >/dev/null 2>&1 || true
done
echo "wine-prefix: no working Wine prefix in $WINEPREFIX within $minutes minutes" >&2
exit 1
