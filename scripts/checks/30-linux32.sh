#!/usr/bin/env bash
# The core tests built for 32-bit x86 Linux with the code generation of ORVANTE.exe (SSE2, and
# the x87 set to double for the runtime's own code), run under qemu-i386: the 32-bit program's
# arithmetic and conversions, checked in seconds.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${LINUX32_PACKAGES[@]}"

cmake --workflow --preset linux32

# Power on the pairs every build is compared on, against the Linux x86-64 build's results.
source scripts/lib/power-across-builds.sh
cmake --build --preset linux32 --target power_results
power_native_results
power_check_build linux-i686 /usr/bin/qemu-i386-static build/linux32/tests/power/power_results
