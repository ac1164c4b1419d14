#!/usr/bin/env bash
# Runs a cross-built 64-bit Windows program under Wine, for ctest: wine64-run.sh PROGRAM ARGS...
# Uses the prefix in ORVANTE_WINEPREFIX when the caller has prepared one with wine64-prefix.sh
# (scripts/checks/40-windows.sh does, once per run); otherwise a throwaway prefix of its own.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -n "${ORVANTE_WINEPREFIX:-}" ]; then
    export WINEPREFIX="$ORVANTE_WINEPREFIX"
else
    WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/orvante-wine.XXXXXX")"
    export WINEPREFIX
    trap '/usr/lib/wine/wineserver64 -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
    "$here/wine64-prefix.sh" "$WINEPREFIX"
fi
/usr/lib/wine/wine64 "$@"
