#!/usr/bin/env bash
# Every Debian package a script installs comes from a named list in scripts/lib/apt-packages.sh,
# so that file alone says what the project needs from Debian: a package written beside a call
# of install-deps.sh, or a list that file does not define, fails here.
set -euo pipefail
cd "$(dirname "$0")/../.."

lists='( "\$\{[A-Z0-9_]+_PACKAGES\[@\]\}")+'
status=0
while IFS= read -r hit; do
    line="${hit#*:*:}"
    [[ "$line" =~ ^[[:space:]]*# ]] && continue
    if ! [[ "$line" =~ scripts/install-deps\.sh$lists( \>\&2)?[[:space:]]*$ ]]; then
        echo "package lists: ${hit%%:*} installs packages not named in a list: $line" >&2
        status=1
        continue
    fi
    for list in $(grep -oE '[A-Z0-9_]+_PACKAGES' <<<"$line"); do
        grep -q "^$list=(" scripts/lib/apt-packages.sh ||
            { echo "package lists: ${hit%%:*} uses $list, which apt-packages.sh does not define" >&2; status=1; }
    done
done < <(git grep -n 'install-deps\.sh' -- '*.sh' ':!scripts/install-deps.sh' ':!scripts/lib/apt-packages.sh' \
    ':!scripts/checks/15-package-lists.sh')
[ "$status" -eq 0 ] && echo "package lists: every install names its lists"
exit "$status"
