#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, for ctest: wine-run.sh win32|win64 PROGRAM ARGS...
# Uses the prefix in ORVANTE_WINEPREFIX when the caller has prepared one with wine-prefix.sh
# (the Windows checks do, once per run); otherwise a throwaway prefix of its own, which takes
# seconds for win64 alone but many minutes once the 32-bit Wine is installed.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-paths.sh"
case "${1:-}" in
win64) loader="$WINE64" ;;
win32) loader="$WINE32" ;;
*) echo "usage: wine-run.sh win32|win64 PROGRAM ARGS..." >&2; exit 2 ;;
esac
shift
if [ -n "${ORVANTE_WINEPREFIX:-}" ]; then
    export WINEPREFIX="$ORVANTE_WINEPREFIX"
else
    WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/orvante-wine.XXXXXX")"
    export WINEPREFIX
    trap '"$WINESERVER" -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
    "$here/wine-prefix.sh" "$WINEPREFIX"
fi
"${FIXED_LAYOUT[@]}" "$loader" "$@"
