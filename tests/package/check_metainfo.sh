#!/usr/bin/env bash
# Validates the metainfo file PATH with appstreamcli, or every metainfo in
# the installed tree PATH as lintian does. The one note allowed is the
# missing home page: the project has none. A validator older than
# AppStream 1.0 does not know the developer element yet and says so.
set -euo pipefail
path=$1
allowed=("url-homepage-missing")
[[ $(appstreamcli --version) =~ ([0-9]+)\. ]]
[ "${BASH_REMATCH[1]}" -ge 1 ] || allowed+=("unknown-tag developer")
validate=validate
[ ! -d "$path" ] || validate=validate-tree

status=0
output=$(appstreamcli "$validate" --no-net "$path" 2>&1) || status=$?
notes=$(grep -E '^ *[EWI]: ' <<<"$output" | sed -E 's/^ *//' | cut -d' ' -f3- || true)
patterns=()
for note in "${allowed[@]}"; do patterns+=(-e "$note"); done
unexpected=$(grep -vxF "${patterns[@]}" <<<"$notes" || true)
if [ -n "$unexpected" ] || { [ "$status" -ne 0 ] && [ -z "$notes" ]; }; then
  echo "$output"
  exit 1
fi
