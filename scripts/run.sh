#!/usr/bin/env bash
# Builds ORVANTE and opens it. With no display (neither DISPLAY nor WAYLAND_DISPLAY set) it
# runs the calculator on a virtual X server instead, saves a PNG of its window under the build
# folder, prints where, and stops again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/apt-packages.sh
# Xvfb is the virtual X server; xwininfo finds the window; ImageMagick's import takes the shot.
VIRTUAL_DISPLAY_PACKAGES=(xvfb x11-utils imagemagick)
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target orvante
app="$PWD/build/release/app/qt/orvante"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$app"
fi

screenshot="$PWD/build/release/orvante-window.png"
source scripts/lib/virtual-display.sh
app_pid=""
runtime_dir=""
stop_all() {
    set +e
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    stop_virtual_display
    [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
}
trap stop_all EXIT
start_virtual_display 1024x768x24

# The runtime folder Qt wants, so it does not warn about a missing one.
runtime_dir="$(mktemp -d)"
export XDG_RUNTIME_DIR="$runtime_dir"
QT_QPA_PLATFORM=xcb "$app" &
app_pid=$!

window=""
for _ in $(seq 75); do
    window="$(xwininfo -root -tree 2>/dev/null | awk '/"Calculator"/ { print $1; exit }')"
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || { echo "run: the calculator ended before it showed its window" >&2; exit 1; }
    sleep 0.2
done
if [ -z "$window" ]; then
    echo "run: the calculator's window did not appear within 15 seconds" >&2
    exit 1
fi
# Let the first paint reach the server.
sleep 1
timeout 20 import -window "$window" "$screenshot"
geometry="$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w "x" h " at " x "," y }')"
echo "$screenshot"
echo "run: no display here, so ORVANTE ran on virtual X server ${DISPLAY} (1024x768); its window (${geometry}) is saved in the PNG above, and the calculator and the server are stopped again."
