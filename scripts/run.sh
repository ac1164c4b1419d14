#!/usr/bin/env bash
# Builds ORVANTE and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}"

cmake --preset release
cmake --build --preset release
echo "run: the core is built; the desktop window is not part of this build yet."
