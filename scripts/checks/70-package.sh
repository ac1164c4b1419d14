#!/usr/bin/env bash
# The Debian package: built by CPack from the release build, then checked for its files and
# its worked-out dependencies.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" file desktop-file-utils appstream

deb=$(scripts/package.sh)
echo "package: $deb"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/orvante \
    ./usr/share/applications/org.orvante.Calculator.desktop \
    ./usr/share/metainfo/org.orvante.Calculator.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/org.orvante.Calculator.png \
    ./usr/share/icons/hicolor/32x32/apps/org.orvante.Calculator.png; do
    grep -q " $path\$" <<<"$contents" || { echo "package lacks $path" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q "libqt6widgets6" <<<"$depends" || { echo "package depends on no Qt: $depends" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
file "$scratch/usr/bin/orvante" | grep -q "ELF 64-bit" || { echo "orvante is no executable" >&2; exit 1; }
desktop-file-validate "$scratch/usr/share/applications/org.orvante.Calculator.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/org.orvante.Calculator.metainfo.xml"
echo "package: $(basename "$deb") holds its files; Depends: $depends"
