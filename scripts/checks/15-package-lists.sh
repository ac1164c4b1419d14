#!/usr/bin/env bash
# Every Debian package a script installs comes from a named list in scripts/lib/apt-packages.sh,
# so that file alone says what the project needs from Debian: a package written beside a call
# of install-deps.sh, a list that file does not define, or an install that goes around
# install-deps.sh (apt-get, apt or aptitude install, dpkg -i) fails here.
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

# Only install-deps.sh installs on this machine. The clean-install check installs the built
# package inside the Debian root it has just made, through its in_root wrapper.
direct='(^|[^[:alnum:]_.-])(apt-get|apt|aptitude)([[:space:]]+[^[:space:];|&]+)*[[:space:]]+(re)?install([[:space:]]|$)'
direct+='|(^|[^[:alnum:]_.-])dpkg[[:space:]]+(-i|--install)([[:space:]]|$)'
while IFS= read -r hit; do
    file="${hit%%:*}"
    line="${hit#*:*:}"
    [[ "$line" =~ ^[[:space:]]*# ]] && continue
    [ "$file" = scripts/check-clean-install.sh ] && [[ "$line" =~ ^in_root\ apt-get\  ]] && continue
    echo "package lists: $file installs packages around install-deps.sh: $line" >&2
    status=1
done < <(git grep -n -E "$direct" -- '*.sh' '*.py' '*.cmake' '*CMakeLists.txt' '.ci/*' \
    ':!scripts/install-deps.sh' ':!scripts/checks/15-package-lists.sh')
[ "$status" -eq 0 ] && echo "package lists: every install names its lists and goes through install-deps.sh"
exit "$status"
