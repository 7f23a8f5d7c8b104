#!/usr/bin/env bash
# Validates the metainfo METAINFO with appstreamcli. The one note allowed is
# the missing home page: the project has none. A validator older than
# AppStream 1.0 does not know the developer element yet and says so.
set -euo pipefail
metainfo=$1
allowed=("url-homepage-missing")
version=$(appstreamcli --version | grep -oE '[0-9]+(\.[0-9]+)+' | head -n 1)
[ "${version%%.*}" -ge 1 ] || allowed+=("unknown-tag developer")

status=0
output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || status=$?
notes=$(grep -E '^[EWI]: ' <<<"$output" | cut -d' ' -f3- || true)
unexpected=$(grep -vxF -f <(printf '%s\n' "${allowed[@]}") <<<"$notes" || true)
if [ -n "$unexpected" ] || { [ "$status" -ne 0 ] && [ -z "$notes" ]; }; then
  echo "$output"
  exit 1
fi
