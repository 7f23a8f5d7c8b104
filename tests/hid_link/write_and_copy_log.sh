#!/usr/bin/env bash
# X11_WINDOW WINDOW: clicks "Write config" on the HID program's main window,
# waits until the program has logged a refused open (PROGRAM_LOG), then
# copies the log box as a user does (a click into it, Ctrl+A, Ctrl+C) and
# writes the clipboard (X11_CLIPBOARD) to the file LOG_BOX.
set -euo pipefail
window=$2
client_height=418
write_config=(388 26)
log_box=(400 356)
eval "$(xdotool getwindowgeometry --shell "$window")"
at() { echo "$1" "$((HEIGHT - client_height + $2))"; }
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at "${write_config[@]}") click 1
for _ in $(seq 200); do
  grep -q "pelnor.hid: cannot open" "$PROGRAM_LOG" 2>/dev/null && break
  sleep 0.1
done
grep -q "pelnor.hid: cannot open" "$PROGRAM_LOG" || { echo "no refused open"; exit 1; }
# The log box shows its lines within a tick; a busy machine may take longer
# to show them and to take the keys: copy again until a line follows the
# found line.
for _ in $(seq 50); do
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(at "${log_box[@]}") click 1 key ctrl+a key ctrl+c
  sleep 0.2
  "$X11_CLIPBOARD" >"$LOG_BOX"
  [ "$(wc -l <"$LOG_BOX")" -lt 1 ] || break
done
