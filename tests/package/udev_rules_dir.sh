#!/usr/bin/env bash
# Prints the system's udev rules folder as udev.pc names it; fails when no
# udev.pc names one (it is in udev on Debian 12, in systemd-dev on Debian 13).
set -euo pipefail
udev_dir=$(pkg-config --variable=udevdir udev || true)
if [ -z "$udev_dir" ]; then
  echo "pkg-config finds no udevdir in udev.pc: install udev (Debian 12) or systemd-dev (Debian 13)" >&2
  exit 1
fi
echo "$udev_dir/rules.d"
