#!/usr/bin/env bash
# Builds ORVANTE and opens it. With no display (neither DISPLAY nor WAYLAND_DISPLAY set) it
# runs the calculator on a virtual X server instead, saves a PNG of its window under the build
# folder, prints where, and stops again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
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
xvfb_pid=""
app_pid=""
runtime_dir=""
stop_all() {
    set +e
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
}
trap stop_all EXIT

# The first display number that no X server holds.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done
Xvfb ":${display}" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":${display}"
for _ in $(seq 50); do
    xwininfo -root >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "run: the virtual X server did not start" >&2; exit 1; }
    sleep 0.2
done
xwininfo -root >/dev/null 2>&1 || { echo "run: the virtual X server did not answer within 10 seconds" >&2; exit 1; }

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
