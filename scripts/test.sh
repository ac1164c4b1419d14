#!/usr/bin/env bash
# Builds and runs every test: each script in scripts/checks/, in order. Each one installs
# what it needs first. Stops at the first check that fails.
set -euo pipefail
cd "$(dirname "$0")/.."

for check in scripts/checks/*.sh; do
    echo "=== ${check##*/}"
    bash "$check"
done
echo "=== all checks passed"
