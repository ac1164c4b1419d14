#!/usr/bin/env bash
# Every C++ source of ours is clang-formatted.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}"

git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
echo "format: clean"
