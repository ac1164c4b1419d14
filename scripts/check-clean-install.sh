#!/usr/bin/env bash
# The Debian package's Depends, tested for real: makes a minimal Debian 12 root with
# debootstrap, installs the package there with apt (without recommends, so Depends alone must
# do), starts the installed window on a virtual X server and checks in its picture that the
# label's text is not clipped (it is when the package lacks the font it draws with).
# Needs root and the network; takes about 7 minutes, most of it debootstrap.
#   scripts/check-clean-install.sh [DEB]   (default: the one scripts/package.sh builds)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CLEAN_INSTALL_PACKAGES[@]}" "${VIRTUAL_DISPLAY_PACKAGES[@]}"
[ "$(id -u)" -eq 0 ] || { echo "clean-install: needs root (debootstrap, chroot)" >&2; exit 1; }

deb=${1:-$(scripts/package.sh | grep '\.deb$')}
source scripts/lib/debian-mirror.sh
mirror=$(debian_mirror)
[ -n "$mirror" ] || { echo "check-clean-install: no Debian mirror in the apt sources" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/orvante-clean-install.XXXXXX")
root="$work/root"
source scripts/lib/virtual-display.sh
source scripts/lib/debian-root.sh
cleanup() {
    set +e
    stop_virtual_display
    remove_root "$root" && rm -rf "$work"
}
trap cleanup EXIT
started=$SECONDS

echo "clean-install: debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
echo "clean-install: root made in $((SECONDS - started)) s"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
root_env=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive)
in_root() { chroot "$root" "${root_env[@]}" "$@"; }
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
    { tail -n 20 "$work/apt.log" >&2; exit 1; }
echo "clean-install: $(basename "$deb") installed with $(grep -c '^Setting up' "$work/apt.log") packages in $((SECONDS - started)) s"

# The root shares this machine's network namespace, so the window reaches the X server's
# abstract socket without any folder bound in.
start_virtual_display 1024x768x24
mkdir -m 700 "$root/tmp/runtime"
# Not through in_root, so that SHOWN_PID is the calculator itself and not a shell around it.
start_on_virtual_display chroot "$root" "${root_env[@]}" DISPLAY="$DISPLAY" \
    XDG_RUNTIME_DIR=/tmp/runtime QT_QPA_PLATFORM=xcb /usr/bin/orvante >"$work/app.log" 2>&1
window=$(wait_for_window Calculator 20 "$SHOWN_PID") || { cat "$work/app.log" >&2; exit 1; }
screenshot="${ORVANTE_CLEAN_INSTALL_SHOT:-$PWD/build/release/clean-install-window.png}"
save_window_picture "$window" "$screenshot" >/dev/null
convert "$screenshot" "$work/window.ppm"
python3 tests/package/label_unclipped.py "$work/window.ppm"
echo "clean-install: passed in $((SECONDS - started)) s; the window as installed: $screenshot"
