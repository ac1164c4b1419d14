#!/usr/bin/env bash
# The Windows installer as a user runs it, under the 32-bit Wine in the prefix in WINEPREFIX (its
# server already running) on the X server in DISPLAY:
#   installer-round-trip.sh SETUP.exe ORVANTE.exe [SCREENSHOT.png]
# 1. a silent install puts ORVANTE.exe (the same bytes as the one given) into the user's
#    %LOCALAPPDATA%\Programs, a shortcut into the Start menu and the uninstall record into HKCU;
# 2. the installed program shows its window and ends on WM_CLOSE (orvante-exe-smoke.sh);
# 3. an install over an older one (another program, another version in the record) replaces both;
# 4. the silent uninstall named in the record takes the folder, the shortcut and the record away.
# The name, version and publisher come from the CPackConfig.cmake beside SETUP.exe. Every 32-bit
# process start takes a minute or more under qemu, so there are five in all: two installs, the
# program, and the uninstaller with the copy of itself it hands over to.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-paths.sh"
setup="$(realpath "$1")"
expected_exe="$(realpath "$2")"
screenshot="${3:-$(dirname "$setup")/ORVANTE-installed-window.png}"
: "${WINEPREFIX:?the Wine prefix to install into}"

config="$(dirname "$setup")/CPackConfig.cmake"
cpack_value() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$config"; }
name="$(cpack_value CPACK_PACKAGE_NAME)"
version="$(cpack_value CPACK_PACKAGE_VERSION)"
publisher="$(cpack_value CPACK_PACKAGE_VENDOR)"
folder="$(cpack_value CPACK_PACKAGE_INSTALL_DIRECTORY)"
exe_name="$(basename "$expected_exe")"
[ -n "$name" ] && [ -n "$version" ] && [ -n "$folder" ] ||
    { echo "installer: no name, version or install folder in $config" >&2; exit 1; }

step_name="set-up"
fail() { echo "installer: $step_name: $*" >&2; exit 1; }
# Wine's 64-bit tools start in a moment and share the registry and the file system with the
# 32-bit programs.
windows_variable() { "${FIXED_LAYOUT[@]}" "$WINE64" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { "${FIXED_LAYOUT[@]}" "$WINE64" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
uninstall_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$folder"
record() { "${FIXED_LAYOUT[@]}" "$WINE64" reg query "$uninstall_key" 2>/dev/null | tr -d '\r'; }
record_value() { sed -n "s/^    $1    REG_[A-Z_]*    //p" <<<"$2"; }

install_dir="$(windows_variable LOCALAPPDATA)\\Programs\\$folder"
shortcut="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\$name.lnk"
install_dir_unix="$(unix_path "$install_dir")"
shortcut_unix="$(unix_path "$shortcut")"
[ -n "$install_dir_unix" ] && [ -n "$shortcut_unix" ] ||
    fail "could not find the user's folders in $WINEPREFIX"
[ ! -e "$install_dir_unix" ] || fail "$install_dir exists before the install"

run_setup() {
    timeout 900 "${FIXED_LAYOUT[@]}" "$WINE32" "$setup" /S >/dev/null 2>&1 ||
        fail "$(basename "$setup") /S failed or took over 900 seconds (status $?)"
}

check_installed() {
    [ -f "$install_dir_unix/$exe_name" ] || fail "no $exe_name in $install_dir"
    cmp -s "$expected_exe" "$install_dir_unix/$exe_name" ||
        fail "$install_dir\\$exe_name differs from $expected_exe"
    [ -f "$install_dir_unix/Uninstall.exe" ] || fail "no Uninstall.exe in $install_dir"
    [ -f "$shortcut_unix" ] || fail "no Start-menu shortcut $shortcut"
    # The link holds its target's path, as ANSI text and as UTF-16.
    python3 - "$shortcut_unix" "$install_dir\\$exe_name" <<'EOF' || fail "$shortcut does not lead to $install_dir\\$exe_name"
import sys
link = open(sys.argv[1], "rb").read().lower()
target = sys.argv[2].lower()
sys.exit(0 if target.encode("latin-1") in link or target.encode("utf-16-le") in link else 1)
EOF
    local values actual wanted kib
    values="$(record)" || fail "no uninstall record $uninstall_key"
    while IFS='|' read -r value wanted; do
        actual="$(record_value "$value" "$values")"
        [ "$actual" = "$wanted" ] || fail "$value in $uninstall_key is '$actual', expected '$wanted'"
    done <<EOF
DisplayName|$name
DisplayVersion|$version
Publisher|$publisher
DisplayIcon|$install_dir\\$exe_name
InstallLocation|$install_dir
QuietUninstallString|"$install_dir\\Uninstall.exe" /S
EOF
    # In KiB, of every file installed, rounded down.
    kib="$(find "$install_dir_unix" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')"
    actual="$(record_value EstimatedSize "$values")"
    [[ "$actual" =~ ^0x[0-9a-f]+$ ]] && [ $((actual)) -eq "$kib" ] ||
        fail "EstimatedSize in $uninstall_key is '$actual', expected $kib KiB"
}

timed() {
    local start=$SECONDS
    step_name="$1"
    shift
    "$@"
    echo "installer: $step_name took $((SECONDS - start)) s"
}

install() {
    run_setup
    check_installed
}

start_installed() {
    "$here/orvante-exe-smoke.sh" "$install_dir_unix/$exe_name" "$screenshot" ||
        fail "the installed $exe_name did not show its window and end"
}

upgrade() {
    # What an older release leaves behind: another program and another version in the record.
    printf 'an older %s\n' "$exe_name" >"$install_dir_unix/$exe_name"
    "${FIXED_LAYOUT[@]}" "$WINE64" reg add "$uninstall_key" /v DisplayVersion /d 0.1 /f >/dev/null 2>&1 ||
        fail "could not set an older DisplayVersion"
    run_setup
    check_installed
}

uninstall() {
    local quiet command arguments
    quiet="$(record_value QuietUninstallString "$(record)")"
    [[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "cannot read QuietUninstallString '$quiet'"
    command="${BASH_REMATCH[1]}"
    arguments="${BASH_REMATCH[2]}"
    # The uninstaller hands over to a copy of itself in the temporary folder and returns at once;
    # the copy is another 32-bit start, so its work is waited for by what it removes.
    # shellcheck disable=SC2086 # the record's arguments, split as Windows would
    timeout 900 "${FIXED_LAYOUT[@]}" "$WINE32" "$command" $arguments >/dev/null 2>&1 ||
        fail "$quiet failed or took over 900 seconds (status $?)"
    local deadline=$((SECONDS + 900))
    while [ -e "$install_dir_unix" ]; do
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "$install_dir still holds $(find "$install_dir_unix" -mindepth 1 -printf '%f ')900 seconds on"
        sleep 2
    done
    # The record goes last.
    while record >/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the record $uninstall_key is still there"
        sleep 2
    done
    [ ! -e "$shortcut_unix" ] || fail "the shortcut $shortcut is still there"
}

start=$SECONDS
timed "silent install" install
timed "installed program" start_installed
timed "install over an older one" upgrade
timed "silent uninstall" uninstall
echo "installer: $(basename "$setup") installs $name $version into $install_dir, starts it, upgrades it and uninstalls it ($((SECONDS - start)) s)"
