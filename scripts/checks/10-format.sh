#!/usr/bin/env bash
# Every C++ source of ours is clang-formatted. Debian 12 has clang-format 14 and Debian 13 has 19;
# .clang-format says how the code keeps both, and every version between, to one layout.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}"

git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
echo "format: clean (clang-format $(clang-format --version | grep -oE 'version [0-9.]+' | head -n 1 | cut -d' ' -f2))"
