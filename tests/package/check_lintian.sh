#!/usr/bin/env bash
# Runs lintian on the package in WORK, failing on any tag down to pedantic.
# Where lintian validates the AppStream metadata itself (Debian 13), that
# check is left to check_metainfo.sh on the unpacked package, which allows
# the missing home page that lintian's check fails on.
set -euo pipefail
work=$1
suppress=()
if lintian-explain-tags --list-tags | grep -x appstream-metadata-validation-failed >/dev/null; then
  suppress=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian --pedantic --info --fail-on error,warning,info,pedantic "${suppress[@]}" "$work"/*.deb
