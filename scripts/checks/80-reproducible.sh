#!/usr/bin/env bash
# Two builds of the same sources, in two folders of different names and minutes apart, must
# give the same bytes: orvante, ORVANTE.exe and every package scripts/package.sh makes.
# Prints each file's SHA-256; on a difference, where the bytes part and the differing strings.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
# The packages carry the commit's time (the copies below have no git history to ask).
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

work=$(mktemp -d "${TMPDIR:-/tmp}/orvante-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The working tree as it stands: tracked files and new ones git does not ignore.
copy_sources() {
    mkdir -p "$1"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -xf - -C "$1"
}
first="$work/a"
second="$work/second-build-somewhere-else"
for tree in "$first" "$second"; do
    copy_sources "$tree"
    echo "reproducible: building in $tree"
    (cd "$tree" && scripts/package.sh >"$tree.packages" 2>"$tree.log") ||
        { tail -n 30 "$tree.log" >&2; exit 1; }
done

artifacts=(build/release/app/qt/orvante build/mingw32/app/win32/ORVANTE.exe)
while IFS= read -r package; do
    artifacts+=("${package#"$first"/}")
done <"$first.packages"

faults=0
for artifact in "${artifacts[@]}"; do
    a="$first/$artifact"
    b="$second/$artifact"
    if cmp -s "$a" "$b"; then
        echo "same  $(sha256sum "$a" | cut -d' ' -f1)  $artifact"
        continue
    fi
    faults=$((faults + 1))
    echo "DIFFERS  $artifact"
    sha256sum "$a" "$b" | sed 's/^/    /'
    # head ends these pipes early, which pipefail would take for a failure of the check itself.
    { cmp -l "$a" "$b" 2>&1 | head -n 5 | sed 's/^/    byte /'; } || true
    echo "    $(cmp -l "$a" "$b" 2>/dev/null | wc -l) bytes differ; strings only in one of them:"
    { diff <(strings -n 6 "$a") <(strings -n 6 "$b") | grep '^[<>]' | head -n 10 | sed 's/^/    /'; } || true
done
echo "reproducible: ${#artifacts[@]} files compared in $((SECONDS - started)) s"
[ "$faults" -eq 0 ] || { echo "reproducible: $faults files differ between the two builds" >&2; exit 1; }
