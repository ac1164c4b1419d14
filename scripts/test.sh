#!/usr/bin/env bash
# Builds and runs every test: each script in scripts/checks/, in order. Each one installs
# what it needs first. Stops at the first check that fails. Says how long each check took, and
# at the end lists them all with the total, so that a check that grows shows.
set -euo pipefail
cd "$(dirname "$0")/.."

duration() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

started=$SECONDS
times=()
for check in scripts/checks/*.sh; do
    name=${check##*/}
    echo "=== $name"
    check_started=$SECONDS
    status=0
    bash "$check" || status=$?
    took=$(duration $((SECONDS - check_started)))
    if [ "$status" -ne 0 ]; then
        echo "=== $name failed after $took" >&2
        exit "$status"
    fi
    echo "=== $name passed in $took"
    times+=("$(printf '%-22s %s' "$name" "$took")")
done
echo "=== all checks passed in $(duration $((SECONDS - started))):"
printf '    %s\n' "${times[@]}"
