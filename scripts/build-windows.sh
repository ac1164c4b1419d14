#!/usr/bin/env bash
# Builds the 32-bit Windows program, build/mingw32/app/win32/ORVANTE.exe, with MinGW-w64 and
# checks it statically. Installs the cross compiler first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${MINGW32_PACKAGES[@]}"

cmake --preset mingw32
cmake --build --preset mingw32 --target orvante_win32
# The static check only: the test programs run under emulation in scripts/checks/40-windows.sh.
ctest --preset mingw32 -L static
echo "built: build/mingw32/app/win32/ORVANTE.exe"
