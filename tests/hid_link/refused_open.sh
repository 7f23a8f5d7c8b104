#!/usr/bin/env bash
# SIMULATED_HIDAPI PROGRAM CAPTION X11_WINDOW X11_CLIPBOARD: the HID program
# under X, run by a user who may not open the Rudi's hidraw node (a node of
# root's with mode 0600; the program runs as nobody through setpriv), on the
# simulated Rudi. "Write config" finds the device, the system refuses the
# open, the log box says so after the found line and no request is sent;
# the program ends with status 0 when its window is closed. Needs root
# (exit 77: skipped).
set -uo pipefail
[ "$(id -u)" -eq 0 ] || { echo "needs root to make the node and to run the program as nobody"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -m 700 "$work/home" "$work/runtime"
chown 65534:65534 "$work/home" "$work/runtime"
node=$work/hidraw0
touch "$node" "$work/device"
chmod 600 "$node"
chmod 666 "$work/device"
export PELNOR_TEST_HID_NODE=$node PELNOR_TEST_HID_LOG=$work/device PROGRAM_LOG=$work/errors
export X11_CLIPBOARD=$5 LOG_BOX=$work/log_box
export QT_LOGGING_RULES="pelnor.hid=true"
# As nobody, with a copy of the X server's key nobody may read, and a home
# of its own; the stand-in goes into the program alone.
cat >"$work/program" <<END
#!/bin/sh
cp "\$XAUTHORITY" $work/xauthority && chmod 644 $work/xauthority || exit 1
exec setpriv --reuid=65534 --regid=65534 --clear-groups env XAUTHORITY=$work/xauthority HOME=$work/home \
  XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime LD_PRELOAD=$1 \
  ASAN_OPTIONS=\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}verify_asan_link_order=0 $2
END
chmod +x "$work/program"

# shellcheck source=show_log.sh
source "$here/show_log.sh"

"$here/../package/start_program.sh" "$work/program" "$3" "$4" "$here/write_and_copy_log.sh" || exit 1
grep -qF "pelnor.hid: matched $node" "$PROGRAM_LOG" || show_log "the device was not found"
grep -qF "pelnor.hid: cannot open $node for writing" "$PROGRAM_LOG" || show_log "no refused open"
! grep -q "^command" "$PELNOR_TEST_HID_LOG" || show_log "a request was sent"
expected="Pelnor Rudi found, vid: Vid_0483, pid: A04C
Pelnor Rudi open error: no permission to open $node. Install the udev rule 70-pelnor-rudi.rules, \
then unplug the device and plug it in again. See TROUBLESHOOTING in pelnor_configurator_hid(1)."
[ "$(cat "$LOG_BOX")" = "$expected" ] || show_log "the log box holds \"$(cat "$LOG_BOX")\""
