#!/usr/bin/env bash
# X11_WINDOW WINDOW: clicks the button of the transfer PELNOR_TEST_TRANSFER
# (read or write) on the HID program's main window, waits until the
# simulated Rudi has taken the transfer's first request
# (PELNOR_TEST_HID_LOG), and returns 1 s later, writing the time in
# milliseconds to the file "closed" beside that log.
set -euo pipefail
window=$2
client_height=418
case $PELNOR_TEST_TRANSFER in
  read) button=(276 26) first="command FC page 0" ;;
  write) button=(388 26) first="command FD page 0" ;;
esac
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" "${button[0]}" "$((HEIGHT - client_height + button[1]))" click 1
for _ in $(seq 200); do
  grep -q "^$first" "$PELNOR_TEST_HID_LOG" 2>/dev/null && break
  sleep 0.1
done
grep -q "^$first" "$PELNOR_TEST_HID_LOG" || { echo "the $PELNOR_TEST_TRANSFER did not start"; exit 1; }
sleep 1
echo $(($(date +%s%N) / 1000000)) >"$(dirname "$PELNOR_TEST_HID_LOG")/closed"
