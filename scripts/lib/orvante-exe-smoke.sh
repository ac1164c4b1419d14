#!/usr/bin/env bash
# Starts the 32-bit ORVANTE.exe under Wine on the X server in DISPLAY, in the prefix in
# WINEPREFIX, and checks that its window appears titled "Calculator", saves a picture of the
# screen, closes the window with WM_CLOSE and checks that the program ends:
#   orvante-exe-smoke.sh ORVANTE.exe SCREENSHOT.png
# Needs xdotool, ImageMagick and python3; every wait has a limit.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../cmake/toolchains/wine-paths.sh"
exe="$1"
screenshot="$2"

"$WINE32" "$exe" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# A 32-bit process takes about a minute to start under qemu, and several on a busy machine.
window=""
for _ in $(seq 900); do
    window="$(xdotool search --name '^Calculator$' 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "smoke: ORVANTE.exe ended before its window appeared" >&2; exit 1; }
    sleep 1
done
[ -n "$window" ] || { echo "smoke: no window titled Calculator within 900 seconds" >&2; exit 1; }
# Let the first paint reach the server.
sleep 3
timeout 60 import -window root "$screenshot"
echo "smoke: ORVANTE.exe shows its window \"$(xdotool getwindowname "$window")\"; screen saved in $screenshot"

# What the close box sends; Wine makes a WM_CLOSE of it.
timeout 30 python3 "$here/close_x_window.py" "$window"
for _ in $(seq 120); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "smoke: ORVANTE.exe did not end within 120 seconds of WM_CLOSE" >&2
    exit 1
fi
trap - EXIT
wait "$pid" || { echo "smoke: ORVANTE.exe ended with status $?" >&2; exit 1; }
echo "smoke: ORVANTE.exe ended on WM_CLOSE"
