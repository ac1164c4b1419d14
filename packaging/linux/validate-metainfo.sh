#!/usr/bin/env bash
# Validates the AppStream metainfo: any error or warning fails, but one. ORVANTE has no web site,
# so the metainfo names no homepage and Debian 13's validator warns (url-homepage-missing); that
# one warning is accepted, since a made-up address would be worse. Debian 12's validator neither
# issues that tag nor lets it be overridden, so where the run with the override fails, the plain
# run decides.
#   validate-metainfo.sh METAINFO
set -euo pipefail
metainfo=$1
if report=$(appstreamcli validate --no-net --override=url-homepage-missing=info "$metainfo" 2>&1); then
    echo "$report"
elif ! appstreamcli validate --no-net "$metainfo"; then
    echo "$report" >&2
    exit 1
fi
