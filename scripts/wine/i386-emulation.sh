#!/usr/bin/env bash
# Lets this machine run 32-bit x86 programs: installs qemu-i386 and registers it with the kernel
# for i386 ELF files; with --wine, also the 32-bit Wine. Safe to run again.
#   i386-emulation.sh [--wine]
# The kernel here has no IA32 support, and Debian's qemu-user-static registers no i386 entry on
# amd64 hosts, so the registration is ours. Uses sudo when not root.
set -euo pipefail
cd "$(dirname "$0")/../.."

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${I386_EMULATION_PACKAGES[@]}"

binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/register" ]; then
    "${as_root[@]}" mount -t binfmt_misc binfmt_misc "$binfmt" || true
fi
if [ ! -e "$binfmt/register" ]; then
    echo "i386-emulation: cannot mount binfmt_misc on $binfmt, so 32-bit programs cannot run" >&2
    echo "i386-emulation: here (in a container, the host must mount it or grant the right to)" >&2
    exit 1
fi

if [ ! -e "$binfmt/qemu-i386" ]; then
    # The i386 ELF header: 32-bit, little-endian, an executable or shared object for machine 3
    # (Intel 80386); the magic and mask of qemu's own binfmt set-up.
    if ! update-binfmts --display qemu-i386 >/dev/null 2>&1; then
        "${as_root[@]}" update-binfmts --install qemu-i386 /usr/bin/qemu-i386-static \
            --magic '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00' \
            --mask '\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff' \
            --fix-binary yes
    fi
    "${as_root[@]}" update-binfmts --enable qemu-i386 || true
fi
if [ ! -e "$binfmt/qemu-i386" ]; then
    echo "i386-emulation: could not register qemu-i386 in $binfmt" >&2
    exit 1
fi

if [ "${1:-}" = "--wine" ]; then
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${as_root[@]}" dpkg --add-architecture i386
        # The i386 package lists, which install-deps would not fetch when nothing is missing.
        "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    fi
    scripts/install-deps.sh "${WINE32_PACKAGES[@]}"
fi
