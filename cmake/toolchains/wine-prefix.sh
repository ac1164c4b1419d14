#!/usr/bin/env bash
# Creates a Wine prefix for running the cross-built programs: wine-prefix.sh DIRECTORY
# With the 32-bit Wine installed the prefix holds 32-bit Windows too, so one prefix runs the
# programs of both MinGW builds. Tries up to three times, each within a time limit
# (ORVANTE_WINE_PREFIX_MINUTES, 25 by default: the 32-bit half alone takes about 13 minutes
# under qemu).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-paths.sh"
export WINEPREFIX="$1"
minutes="${ORVANTE_WINE_PREFIX_MINUTES:-25}"

created() {
    [ -f "$WINEPREFIX/system.reg" ] && [ -f "$WINEPREFIX/user.reg" ] &&
        [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] &&
        { [ ! -x "$WINE32" ] || [ -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; }
}

for attempt in 1 2 3; do
    [ "$attempt" -gt 1 ] && rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # wineboot may give up waiting for the boot before it is done (exit status 53), so the
    # server's ending marks the end instead.
    timeout "$((minutes * 60))" "$WINE64" wineboot --init >/dev/null 2>&1 || true
    if timeout "$((minutes * 60))" "$WINESERVER" --wait && created; then
        # Windows stay unmanaged: with no window manager (Xvfb) Wine would otherwise wait a
        # second for one each time a window is shown or destroyed. Written while the server is
        # down, which saves a process start (about a minute for a 32-bit one under qemu).
        printf '\n[Software\\\\Wine\\\\X11 Driver] %s\n"Managed"="N"\n' "$(date +%s)" \
            >>"$WINEPREFIX/user.reg"
        exit 0
    fi
    "$WINESERVER" -k >/dev/null 2>&1 || true
    echo "wine-prefix: attempt $attempt to create $WINEPREFIX failed" >&2
done
echo "wine-prefix: could not create a Wine prefix in $WINEPREFIX" >&2
exit 1
