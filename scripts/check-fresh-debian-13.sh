#!/usr/bin/env bash
# The README's two commands as a new contributor on Debian 13 (trixie) meets them: makes a
# minimal Debian 13 root with debootstrap, generates de_DE.UTF-8 and names it in LANG, clones
# this repository's committed HEAD there, and runs ./scripts/run.sh and then ./scripts/test.sh
# inside it as root, each with a time limit.
# Needs root and the network; took 88 minutes on two busy cores, 83 of them test.sh, so it is
# not part of the test command.
#   scripts/check-fresh-debian-13.sh
# ORVANTE_DEBIAN13_RUN_MINUTES (30) and ORVANTE_DEBIAN13_TEST_MINUTES (240) set the limits.
# The logs, the window's picture and the root's package versions are kept in build/debian13/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CLEAN_INSTALL_PACKAGES[@]}"
[ "$(id -u)" -eq 0 ] || { echo "debian13: needs root (debootstrap, chroot, mount)" >&2; exit 1; }

run_minutes=${ORVANTE_DEBIAN13_RUN_MINUTES:-30}
test_minutes=${ORVANTE_DEBIAN13_TEST_MINUTES:-240}
# The Debian mirror apt uses here, which serves trixie as well; and its security archive.
source scripts/lib/debian-mirror.sh
mirror=$(debian_mirror)
security=$(debian_mirror debian-security)
[ -n "$mirror" ] || { echo "debian13: no Debian mirror in the apt sources" >&2; exit 1; }

logs="$PWD/build/debian13"
mkdir -p "$logs"
work=$(mktemp -d "${TMPDIR:-/tmp}/orvante-debian13.XXXXXX")
[[ "$work" =~ ^[[:alnum:]/._-]+$ ]] || { echo "debian13: $work: a path with odd characters" >&2; exit 1; }
root="$work/root"

source scripts/lib/debian-root.sh
cleanup() {
    set +e
    # What the root ended with, for comparing the releases.
    [ -x "$root/usr/bin/dpkg-query" ] && chroot "$root" dpkg-query -W >"$logs/packages.txt" 2>/dev/null
    # This includes what the commands mount inside the root themselves (binfmt_misc, for the
    # 32-bit programs).
    remove_root "$root" && rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "debian13: stopped by a signal" >&2; exit 130' INT TERM HUP
started=$SECONDS
elapsed() { echo "$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"; }

echo "debian13: debootstrap --variant=minbase trixie from $mirror"
packages=$(IFS=,; echo "${FRESH_DEBIAN_ROOT_PACKAGES[*]}")
debootstrap --variant=minbase --include="$packages" trixie "$root" "$mirror" \
    >"$logs/debootstrap.log" 2>&1 || { tail -n 20 "$logs/debootstrap.log" >&2; exit 1; }
echo "debian13: root made in $(elapsed)"

# The sources a Debian 13 installation has: the release, its updates and security.
rm -f "$root/etc/apt/sources.list"
{
    printf 'Types: deb\nURIs: %s\nSuites: trixie trixie-updates\nComponents: main\n' "$mirror"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    if [ -n "$security" ]; then
        printf '\nTypes: deb\nURIs: %s\nSuites: trixie-security\nComponents: main\n' "$security"
        printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi
} >"$root/etc/apt/sources.list.d/debian.sources"
# A root has no init to stop daemons again, so packages start none there; the commands start
# what they need themselves.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
echo "de_DE.UTF-8 UTF-8" >"$root/etc/locale.gen"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
# Bound, not shared: nothing mounted below these in the root reaches the host's /dev.
mount --bind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

root_env=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
    USER=root LOGNAME=root TERM=dumb LANG=de_DE.UTF-8)
in_root() { chroot "$root" "${root_env[@]}" "$@"; }
in_root locale-gen >/dev/null
git clone --quiet --no-hardlinks "$PWD" "$root/root/orvante"
commit=$(git -C "$root/root/orvante" log -1 --format='%h %s')
echo "debian13: $(in_root cat /etc/debian_version), LANG=de_DE.UTF-8, /root/orvante at $commit"

# Runs one of the two commands in the project's folder within MINUTES, its output in LOG.
command_in_root() {
    local minutes=$1 log=$2 step_start=$SECONDS status=0
    shift 2
    # In the background, so that an interrupt ends the wait at once (timeout takes the
    # command out of the terminal's process group); the EXIT trap then stops what runs inside.
    timeout --kill-after=60 "${minutes}m" chroot "$root" "${root_env[@]}" \
        sh -c 'cd /root/orvante && exec "$@"' sh "$@" >"$log" 2>&1 &
    wait $! || status=$?
    local took="$(((SECONDS - step_start) / 60)) min $(((SECONDS - step_start) % 60)) s"
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        tail -n 30 "$log" >&2
        echo "debian13: $* did not finish within $minutes min (log: $log)" >&2
        return 1
    elif [ "$status" -ne 0 ]; then
        tail -n 30 "$log" >&2
        echo "debian13: $* failed after $took (log: $log)" >&2
        return 1
    fi
    echo "debian13: $* passed in $took"
}

command_in_root "$run_minutes" "$logs/run.log" ./scripts/run.sh
cp "$root/root/orvante/build/release/orvante-window.png" "$logs/"
echo "debian13: the window, as run.sh pictured it: $logs/orvante-window.png"
command_in_root "$test_minutes" "$logs/test.log" ./scripts/test.sh
echo "debian13: both commands pass on a fresh Debian 13 in $(elapsed)"
