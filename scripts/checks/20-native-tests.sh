#!/usr/bin/env bash
# The native build with warnings as errors, and its whole test suite, the Qt window's GUI
# tests included (on Qt's offscreen platform, and one as the client of a private headless
# weston: no display needed).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${POWER_REFERENCE_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${WAYLAND_TEST_PACKAGES[@]}" "${SCREEN_READER_TEST_PACKAGES[@]}"

CTEST_PARALLEL_LEVEL="$(nproc)" cmake --workflow --preset dev

# The benchmarks have their own preset, so that dev builds none; here they are only built, and
# their figures are taken by hand (docs/performance.md).
cmake --preset bench >/dev/null
cmake --build --preset bench

# Power's results on the pairs every build is compared on (30-linux32.sh, 40-windows.sh).
source scripts/lib/power-across-builds.sh
start=$SECONDS
power_native_results
echo "power across builds: Linux x86-64's results in $power_native ($((SECONDS - start)) s)"
