#!/usr/bin/env bash
# TEST_PROGRAM: runs the hidapi system's test of a refused open on a real
# node the user may not open. As root, the node is root's with mode 0600 and
# the test runs as nobody (setpriv); any other user gets a node of mode 0000.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
node=$work/hidraw0
touch "$node"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 600 "$node"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 000 "$node"
fi
test=HidapiSystemTest.ARealNodeThatRefusesTheUserGivesItsErrorNumber
output=$(PELNOR_TEST_REFUSED_NODE=$node "${as_user[@]}" "$1" --gtest_filter=$test 2>&1) || { echo "$output"; exit 1; }
echo "$output"
grep -q "^\[       OK \] $test" <<<"$output" || { echo "$test did not run"; exit 1; }
