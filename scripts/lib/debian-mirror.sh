# shellcheck shell=bash
# The Debian mirror apt uses on this machine, for the roots the checks make with debootstrap;
# sourced by the scripts that make one.
#   debian_mirror [ARCHIVE]
# prints the URL of the first apt source for ARCHIVE (debian by default; debian-security for
# the security archive), or nothing when the sources name none.

debian_mirror() {
    local archive=${1:-debian}
    grep -hoE "^(URIs:|deb) +https?://[^ ]+/$archive/?( |\$)" \
        /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list \
        2>/dev/null | awk '{ print $2; exit }' || true
}
