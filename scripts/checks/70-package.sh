#!/usr/bin/env bash
# The packages scripts/package.sh makes: the Debian package, checked for its files and its
# dependencies (the worked-out ones and the font) and by lintian, and the Windows zip and
# installer, checked for their contents and version records.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/apt-packages.sh
scripts/install-deps.sh "${CORE_PACKAGES[@]}" "${PACKAGE_CHECK_PACKAGES[@]}"

packages=$(scripts/package.sh)
echo "packages:"
sed 's/^/  /' <<<"$packages"
deb=$(grep '\.deb$' <<<"$packages")
zip=$(grep '\.zip$' <<<"$packages")
installer=$(grep -- '-setup\.exe$' <<<"$packages")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

# The desktop's name for the application, as the build that made the package has it.
id_file=build/release/packaging/linux/application-id.txt
app_id=$(cat "$id_file") && [ -n "$app_id" ] || fail "the release build wrote no application id in $id_file"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/orvante \
    ./usr/share/man/man1/orvante.1.gz \
    ./usr/share/doc/orvante/copyright \
    ./usr/share/doc/orvante/changelog.gz \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/16x16/apps/$app_id.png" \
    "./usr/share/icons/hicolor/32x32/apps/$app_id.png"; do
    grep -q " $path\$" <<<"$contents" || fail "$deb lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
# The description as written, its quotes included.
dpkg-deb -f "$deb" Description | grep -qF 'A message that says only "error" comes up' ||
    fail "the package's description lost its quotes: $(dpkg-deb -f "$deb" Description | grep -F error)"
grep -q "libqt6widgets6" <<<"$depends" || fail "package depends on no Qt: $depends"
# The label's text fits its box only in Liberation Sans.
grep -Eq "(^|, )fonts-liberation(,|$| )" <<<"$depends" || fail "package does not depend on its font: $depends"
dpkg-deb -x "$deb" "$scratch/deb"
kind=$(file -b "$scratch/deb/usr/bin/orvante")
[[ "$kind" =~ ^ELF\ .*\ executable ]] || fail "orvante is no ELF executable: $kind"
desktop-file-validate "$scratch/deb/usr/share/applications/$app_id.desktop"
packaging/linux/validate-metainfo.sh "$scratch/deb"
echo "package: $(basename "$deb") holds its files; Depends: $depends"
# Errors and warnings both fail; lintian also renders the man page and reports man's warnings.
# Debian 13's lintian runs appstreamcli validate-tree too, which cannot be told the one warning
# the metainfo is allowed (see validate-metainfo.sh); the same validation of the same tree has
# just passed above, so that tag of lintian's is left out where lintian has it (Debian 12's does
# not, and refuses to leave out a tag it does not know).
lintian_options=(--fail-on "error,warning")
lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1 &&
    lintian_options+=(--suppress-tags appstream-metadata-validation-failed)
timeout 600 lintian "${lintian_options[@]}" "$deb" || fail "lintian finds fault with $deb"
echo "package: lintian passes $(basename "$deb")"

# What the Windows build says it is, from the configuration CPack ran with.
cpack_value() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" build/mingw32/CPackConfig.cmake; }
name=$(cpack_value CPACK_PACKAGE_NAME)
version=$(cpack_value CPACK_PACKAGE_VERSION)
folder=$(basename "$zip" .zip)
expected=$(printf '%s\n' "$folder/$name.exe" "$folder/README.txt")
[ "$(unzip -Z1 "$zip" | sort)" = "$expected" ] ||
    fail "$zip holds $(unzip -Z1 "$zip" | tr '\n' ' '), expected $(tr '\n' ' ' <<<"$expected")"
unzip -q "$zip" -d "$scratch/zip"
cmp -s "$scratch/zip/$folder/$name.exe" "build/mingw32/app/win32/$name.exe" ||
    fail "the zip's $name.exe is not the one the build made"
python3 tests/win32/check_pe.py "$scratch/zip/$folder/$name.exe" \
    --name "$name" --version "$version" --file-name "$name.exe"
readme="$scratch/zip/$folder/README.txt"
grep -q "^$name $version"$'\r'"\$" "$readme" || fail "README.txt does not start with \"$name $version\" and a Windows line end"
grep -q "no installation" "$readme" || fail "README.txt does not say that $name needs no installation"
echo "package: $(basename "$zip") holds $name.exe and README.txt"

python3 tests/win32/check_pe.py "$installer" --name "$name" --version "$version" --installer
echo "package: $(basename "$installer") is a 32-bit installer carrying $name $version"
