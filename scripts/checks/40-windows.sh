#!/usr/bin/env bash
# Both Windows builds under Wine, on a private Xvfb display, in one throwaway Wine prefix with one
# persistent server for the whole run (scripts/wine/ holds every Wine step):
# - the 64-bit build: the core tests (each case its own test) and the GUI tests;
# - the 32-bit release build: ORVANTE.exe's static check, each test program once as a whole under
#   the 32-bit Wine (which runs under qemu-i386 here, about a minute per process start), and
#   ORVANTE.exe itself: started, its window seen and pictured, closed with WM_CLOSE;
# - Power's results from both builds on the same 100,000 pairs, which must be Linux x86-64's
#   byte for byte (scripts/lib/power-across-builds.sh);
# - the installer made from that build: installed, started, upgraded and uninstalled as a user
#   would.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}"
scripts/wine/i386-emulation.sh --wine
source scripts/lib/virtual-display.sh
source scripts/wine/wine-paths.sh

step() {
    local start=$SECONDS
    "$@"
    echo "40-windows: '$*' took $((SECONDS - start)) s"
}

work="$(mktemp -d "${TMPDIR:-/tmp}/orvante-windows.XXXXXX")"
cleanup() {
    WINEPREFIX="$work/prefix" "$WINESERVER" -k >/dev/null 2>&1 || true
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT
start_virtual_display 1024x768x24

export ORVANTE_WINEPREFIX="$work/prefix" WINEPREFIX="$work/prefix"
step scripts/wine/wine-prefix.sh "$WINEPREFIX" --session

# Two builds and two tests at a time: more would only fight the emulated programs for the
# cores.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-2}" CTEST_PARALLEL_LEVEL=2
step cmake --workflow --preset mingw64
step cmake --workflow --preset mingw32
# Power on the pairs every build is compared on, each Windows build in one process, against
# the Linux x86-64 build's results.
source scripts/lib/power-across-builds.sh
step power_native_results
step power_check_build windows-x86_64 scripts/wine/wine-run.sh win64 \
    build/mingw64/tests/power/power_results.exe
step power_check_build windows-i686 scripts/wine/wine-run.sh win32 \
    build/mingw32/tests/power/power_results.exe
step scripts/wine/orvante-exe-smoke.sh build/mingw32/app/win32/ORVANTE.exe \
    build/mingw32/ORVANTE-window.png
# The installer, as package.sh makes it, from the program just tested; CPack names it.
build_installer() {
    rm -f build/mingw32/packages.txt
    (cd build/mingw32 && cpack -G NSIS >/dev/null)
}
step build_installer
installer="$(grep -- '-setup\.exe$' build/mingw32/packages.txt)"
step scripts/wine/installer-round-trip.sh "$installer" build/mingw32/app/win32/ORVANTE.exe \
    build/mingw32/ORVANTE-installed-window.png
