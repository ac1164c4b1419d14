#!/usr/bin/env bash
# Creates a Wine prefix for running the cross-built tests: wine64-prefix.sh DIRECTORY
# Windows are left unmanaged, because without a window manager (Xvfb) Wine would otherwise wait
# a second for one each time a window is shown or destroyed.
set -euo pipefail

export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
/usr/lib/wine/wineserver64 --wait
