#!/usr/bin/env bash
# Builds the packages and prints their paths, one a line: the Debian package from the release
# build, and from the 32-bit Windows build the zip and, where makensis is installed, the
# installer. CPack names the files; its list of them is read back from packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" >&2

# File times in the packages are the commit's, so two builds of one commit give the same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
fi
[ -n "${SOURCE_DATE_EPOCH:-}" ] && export SOURCE_DATE_EPOCH
# A zip holds local times.
export TZ=UTC

package() {
    local preset=$1 target=$2
    cmake --preset "$preset" >&2
    cmake --build --preset "$preset" --target "$target" --parallel 2 >&2
    rm -f "build/$preset/packages.txt"
    (cd "build/$preset" && cpack >&2)
    cat "build/$preset/packages.txt"
}
package release orvante
package mingw32 orvante_win32
