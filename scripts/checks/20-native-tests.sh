#!/usr/bin/env bash
# The native build with warnings as errors, and its whole test suite.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}"

cmake --preset dev
cmake --build --preset dev
ctest --preset dev -j"$(nproc)"
