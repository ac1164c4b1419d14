#!/usr/bin/env bash
# Runs a cross-built 64-bit Windows program under Wine, for ctest: wine64-run.sh PROGRAM ARGS...
# Uses ORVANTE_WINEPREFIX when the caller has prepared one (scripts/checks/40-windows.sh does,
# once per run); otherwise a throwaway prefix that is removed afterwards.
set -euo pipefail

export WINEDEBUG=-all
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ -n "${ORVANTE_WINEPREFIX:-}" ]; then
    export WINEPREFIX="$ORVANTE_WINEPREFIX"
else
    WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/orvante-wine.XXXXXX")"
    export WINEPREFIX
    trap '/usr/lib/wine/wineserver64 -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
fi
/usr/lib/wine/wine64 "$@"
