#!/usr/bin/env bash
# Validates the AppStream metainfo, or every metainfo in a package's unpacked tree with its
# desktop entries: any error or warning fails, but one. ORVANTE has no web site, so the metainfo
# names no homepage and Debian 13's validator warns (url-homepage-missing); that one warning is
# accepted, since a made-up address would be worse. Debian 12's validator neither issues that tag
# nor lets it be overridden, so where the run with the override fails, the plain run decides.
#   validate-metainfo.sh METAINFO | PACKAGE_ROOT
set -euo pipefail
what=validate
[ -d "$1" ] && what=validate-tree
if report=$(appstreamcli "$what" --no-net --override=url-homepage-missing=info "$1" 2>&1); then
    echo "$report"
elif ! appstreamcli "$what" --no-net "$1"; then
    echo "$report" >&2
    exit 1
fi
