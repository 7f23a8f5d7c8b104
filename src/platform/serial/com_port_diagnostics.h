#pragma once
// What lies behind a COM port failure, for the pelnor.serial log.
#include <optional>
#include <string>

struct TDeviceAccess {
  std::string Group;
  unsigned Mode;
  // False for root's group and for a group without read and write.
  bool UsersGroupMayOpen;
};

// The device's group and mode as they are now; none when they cannot be
// read.
std::optional<TDeviceAccess> ReadDeviceAccess(const std::string& device);

// A hint for the usual causes of a failed open or lock; empty when the
// error has none. A permission error names the group and mode that the
// device has now.
std::string ComPortErrorHint(int error, const std::string& device);

// Logs "<call> on <path> failed: <system's text>", with the hint if any.
void LogComPortFailure(const char* call, const std::string& path, int error);
