#!/usr/bin/env bash
# Builds the Debian package build/release/orvante_1.00_<arch>.deb and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${QT_PACKAGES[@]}" dpkg-dev python3 >&2

cmake --preset release >&2
cmake --build --preset release >&2
(cd build/release && cpack -G DEB >&2)
ls "$PWD"/build/release/orvante_1.00_*.deb
