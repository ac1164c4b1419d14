#!/usr/bin/env bash
# Builds the release preset and runs the start-up benchmark: run.sh [--install-peers]
# With --install-peers, the peer calculators are installed from Debian first.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" qt6-base-dev libx11-dev xvfb python3
if [ "${1:-}" = "--install-peers" ]; then
    scripts/install-deps.sh x11-apps galculator kcalc qalculate-gtk gnome-calculator dbus
fi
cmake --preset release >/dev/null
cmake --build --preset release
if command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- python3 bench/startup/startup_bench.py --build build/release
fi
exec python3 bench/startup/startup_bench.py --build build/release
