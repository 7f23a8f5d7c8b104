#!/usr/bin/env bash
# DEVICE_SERVER PROGRAM CAPTION X11_WINDOW CLIPBOARD_TEXT: cells pasted
# into Callsign through its context menu keep the edit's rules (see
# paste_cells_into_callsign.sh), and the program ends with status 0 when
# its window is closed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/simulated_device.sh" "$1"
export PELNOR_TEST_CLIPBOARD=$5
"$here/../package/start_program.sh" "$2" "$3" "$4" "$here/paste_cells_into_callsign.sh"
