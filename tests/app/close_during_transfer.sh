#!/usr/bin/env bash
# DEVICE_SERVER PROGRAM CAPTION X11_WINDOW TRANSFER COMMAND PAGES: the COM
# program with COM1 open on the simulated device and a configuration write
# (TRANSFER "write") or firmware upload ("upload") running when its window
# is closed as a window manager does. The window stays until the transfer
# has finished: the device receives all PAGES pages (command code COMMAND),
# and the program then ends with status 0.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/simulated_device.sh" "$1"
export QT_LOGGING_RULES="pelnor.serial=true" TRANSFER_BUTTON=$5
"$here/../package/start_program.sh" "$2" "$3" "$4" "$here/start_transfer_held.sh" || exit 1
log_has "pelnor.serial: window close waits for the" "finished" "pelnor.serial: worker ended; port closed"
log_lacks "no answer"
received=$(grep -c "^command $6 page" "$PELNOR_TEST_DEVICE_LOG")
[ "$received" -eq "$7" ] || show_log "the device received $received of $7 pages"
