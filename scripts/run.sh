#!/usr/bin/env bash
# Builds ORVANTE and opens it. With no display (neither DISPLAY nor WAYLAND_DISPLAY set) it
# runs the calculator on a virtual X server instead, saves a PNG of its window under the build
# folder, prints where, and stops again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target orvante
app="$PWD/build/release/app/qt/orvante"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$app"
fi

screenshot="$PWD/build/release/orvante-window.png"
source scripts/lib/virtual-display.sh
runtime_dir=""
stop_all() {
    set +e
    stop_virtual_display
    [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
}
trap stop_all EXIT
start_virtual_display 1024x768x24

# The runtime folder Qt wants, so it does not warn about a missing one.
runtime_dir="$(mktemp -d)"
export XDG_RUNTIME_DIR="$runtime_dir"
start_on_virtual_display env QT_QPA_PLATFORM=xcb "$app"

window="$(wait_for_window Calculator 15 "$SHOWN_PID")"
geometry="$(save_window_picture "$window" "$screenshot")"
echo "$screenshot"
echo "run: no display here, so ORVANTE ran on virtual X server ${DISPLAY} (1024x768); its window (${geometry}) is saved in the PNG above, and the calculator and the server are stopped again."
