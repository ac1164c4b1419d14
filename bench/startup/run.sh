#!/usr/bin/env bash
# Builds the bench preset and runs the start-up benchmark on a private virtual X server:
# run.sh [--install-peers]
# With --install-peers, the peer calculators are installed from Debian first.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${STARTUP_BENCH_PACKAGES[@]}"
if [ "${1:-}" = "--install-peers" ]; then
    scripts/install-deps.sh "${PEER_CALCULATOR_PACKAGES[@]}"
fi
cmake --preset bench >/dev/null
cmake --build --preset bench

source scripts/lib/virtual-display.sh
trap stop_virtual_display EXIT
start_virtual_display 1280x1024x24
unset WAYLAND_DISPLAY
session=()
command -v dbus-run-session >/dev/null && session=(dbus-run-session --)
"${session[@]}" python3 bench/startup/startup_bench.py --build build/bench
