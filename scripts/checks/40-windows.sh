#!/usr/bin/env bash
# The Windows build. The 32-bit ORVANTE.exe (the release artifact) gets its static check, since
# 32-bit programs cannot run here; the 64-bit build runs the core tests and the GUI tests under
# Wine, on a private Xvfb display, with one throwaway Wine prefix for the whole run.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
WINDOWS_PACKAGES=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
                  wine64 fonts-wine xvfb xauth python3)
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

cmake --preset mingw32
cmake --build --preset mingw32 --parallel 2
ctest --preset mingw32

cmake --preset mingw64
cmake --build --preset mingw64 --parallel 2

work="$(mktemp -d "${TMPDIR:-/tmp}/orvante-windows.XXXXXX")"
xvfb_pid=""
cleanup() {
    WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver64 -k >/dev/null 2>&1 || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "40-windows: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

export ORVANTE_WINEPREFIX="$work/prefix"
cmake/toolchains/wine64-prefix.sh "$ORVANTE_WINEPREFIX"
# Keep the server up between the many short test runs, and start one Wine program before
# ctest times the listing of the core tests.
WINEPREFIX="$ORVANTE_WINEPREFIX" /usr/lib/wine/wineserver64 -p
cmake/toolchains/wine64-run.sh build/mingw64/tests/orvante_core_tests.exe --gtest_list_tests >/dev/null

ctest --preset mingw64 -j2
