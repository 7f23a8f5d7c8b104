# Sourced by the scripts that run the HID program on the simulated Rudi:
# show_log MESSAGE says MESSAGE, what the Rudi took (PELNOR_TEST_HID_LOG) and
# what the program wrote to standard error (PROGRAM_LOG), and fails.
show_log() {
  echo "$1; the simulated Rudi took:"
  cat "$PELNOR_TEST_HID_LOG"
  echo "standard error of the program:"
  cat "$PROGRAM_LOG"
  exit 1
}
