#!/usr/bin/env bash
# X11_WINDOW WINDOW: on the COM program's main window, links COM1 to the
# simulated device PELNOR_TEST_DEVICE, clicks "Open port", dismisses the
# success box and clicks the button TRANSFER_BUTTON names ("write" or
# "upload"); returns once the device log PELNOR_TEST_DEVICE_LOG shows the
# first page, whose answer the device holds back. Meanwhile it waits in the
# background for the program to log that its window waits for the
# transfer, and then has the device send that answer.
set -euo pipefail
source "$(dirname "$0")/form1_steps.sh" "$@"
write_config=(548 26)
upload_firmware=(668 26)
click "${open_port[@]}"
wait_for "Open port: COM1 set up" "$PROGRAM_LOG"
dismiss_information
case $TRANSFER_BUTTON in
  write) click "${write_config[@]}" ;;
  upload) click "${upload_firmware[@]}" ;;
esac
wait_for "command" "$PELNOR_TEST_DEVICE_LOG"
(wait_for "window close waits for the" "$PROGRAM_LOG" && kill -USR1 "$PELNOR_TEST_DEVICE_PID") >/dev/null 2>&1 &
