#!/usr/bin/env bash
# X11_WINDOW WINDOW: on the COM program's main window, pastes two copied
# spreadsheet cells, "SQ9Z", tab, "7", line break, over Callsign's text
# through its context menu's Paste; Callsign then holds "SQ9Z?7", read by
# copying it as a user does (PELNOR_TEST_CLIPBOARD puts the cells on the
# clipboard and reads it back).
set -euo pipefail
source "$(dirname "$0")/form1_steps.sh" "$@"
callsign=(200 93)
cells=$'SQ9Z\t7\n'
owner=
trap '[ -z "$owner" ] || kill "$owner" 2>/dev/null || true' EXIT

# Puts the cells on the clipboard and waits until they can be pasted.
copy_cells() {
  "$PELNOR_TEST_CLIPBOARD" "$cells" &
  owner=$!
  for _ in $(seq 100); do
    [ "$("$PELNOR_TEST_CLIPBOARD")" = "${cells%$'\n'}" ] && return 0
    sleep 0.1
  done
  echo "the cells did not reach the clipboard"
  return 1
}

# The menu may open after the key meant for it: then the key replaces
# Callsign's text, and the next round pastes over it again.
text=
for _ in $(seq 10); do
  copy_cells
  click "${callsign[@]}"
  xdotool key ctrl+a
  xdotool mousemove --window "$window" "${callsign[0]}" "$((menu + callsign[1]))" click 3
  sleep 0.5
  xdotool key p
  click "${callsign[@]}"
  xdotool key ctrl+a ctrl+c
  for _ in $(seq 20); do
    text=$("$PELNOR_TEST_CLIPBOARD")
    [ "$text" = "SQ9Z?7" ] && exit 0
    [ "$text" = "${cells%$'\n'}" ] || break
    sleep 0.1
  done
  kill "$owner" 2>/dev/null || true
done
echo "Callsign holds \"$text\" after the menu's Paste, not \"SQ9Z?7\""
exit 1
