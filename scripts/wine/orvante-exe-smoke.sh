#!/usr/bin/env bash
# Starts the 32-bit ORVANTE.exe under Wine on the X server in DISPLAY, in the prefix in
# WINEPREFIX, and checks that its window appears titled "Calculator", saves a picture of it,
# closes the window with WM_CLOSE and checks that the program ends:
#   orvante-exe-smoke.sh ORVANTE.exe PICTURE.png
# Every wait has a limit.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-paths.sh"
source "$here/../lib/virtual-display.sh"
exe="$1"
picture="$2"

"${FIXED_LAYOUT[@]}" "$WINE32" "$exe" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# A 32-bit process takes about a minute to start under qemu, and several on a busy machine;
# its first paint takes seconds more.
window="$(wait_for_window Calculator 900 "$pid")" || { echo "smoke: ORVANTE.exe showed no window" >&2; exit 1; }
geometry="$(save_window_picture "$window" "$picture" 3)"
echo "smoke: ORVANTE.exe shows its window \"Calculator\" (${geometry}); picture saved in $picture"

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
