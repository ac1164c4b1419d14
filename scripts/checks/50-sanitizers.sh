#!/usr/bin/env bash
# The whole native suite, the Qt GUI tests included, built and run under ASan and UBSan: any
# memory error, leak or undefined behaviour fails the test that hit it.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
# The asan preset builds the Qt window and its tests like the dev preset does.
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${WAYLAND_TEST_PACKAGES[@]}" "${SCREEN_READER_TEST_PACKAGES[@]}"

CTEST_PARALLEL_LEVEL="$(nproc)" cmake --workflow --preset asan
