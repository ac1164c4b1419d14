#!/usr/bin/env bash
# The core tests built for 32-bit x86 Linux with the code generation of ORVANTE.exe (SSE2, and
# the x87 set to double for the runtime's own code), run under qemu-i386: the 32-bit program's
# arithmetic and conversions, checked in seconds.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${LINUX32_PACKAGES[@]}"

cmake --workflow --preset linux32
