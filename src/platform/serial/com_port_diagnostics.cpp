/*
 * Turns an errno from opening or locking a serial device into a short remedy, and logs it next to
 * the system's own text. Permission errors get a hint built from the device node's current group
 * and mode, which are read with stat and a reentrant group lookup. Busy, would-block and
 * missing-device errors map to fixed texts through a small table. Any other error gets no hint,
 * and LogComPortFailure then leaves the separator out.
 */
#include "com_port_diagnostics.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "log_categories.h"

namespace {

struct TErrorHint {
  int Error;
  const char* Hint;
};

// A permission hint starts with the device's group and mode.
constexpr char DeviceAccessFormat[] = "the device belongs to the group %s with mode %04o: ";
constexpr char JoinGroupHint[] =
    "add the user to that group (sudo usermod -aG %s $USER), then log out and in again; "
    "see TROUBLESHOOTING in pelnor_configurator_com(1)";
constexpr char NoUsersGroupHint[] =
    "no group of users may read and write it, so joining its group does not help; a udev rule must set a group "
    "that may (GROUP and MODE), then unplug the device and plug it in again; "
    "see TROUBLESHOOTING in pelnor_configurator_com(1)";
constexpr char UnreadableDeviceHint[] =
    "the user may not open the device, nor read its group and mode; "
    "see TROUBLESHOOTING in pelnor_configurator_com(1)";
constexpr char HeldHint[] =
    "another program holds the port, for example a second copy of this program, ModemManager or brltty: "
    "fuser -v on the device, run as root, names it (fuser is in the package psmisc); "
    "see TROUBLESHOOTING in pelnor_configurator_com(1)";
constexpr char MissingHint[] =
    "the link or the device is missing: check the dosdevices link and that the device is plugged in; "
    "see TROUBLESHOOTING in pelnor_configurator_com(1)";

// EWOULDBLOCK is EAGAIN on Linux.
constexpr TErrorHint ErrorHints[] = {
    {EBUSY, HeldHint}, {EAGAIN, HeldHint}, {ENOENT, MissingHint}, {ENODEV, MissingHint}, {ENXIO, MissingHint},
};

// getgrgid_r fills a local 16384-byte buffer. When the call fails or finds no entry, the id comes
// back as decimal text, so a gid of 20 with no entry yields "20".
std::string GroupName(gid_t gid) {
  group entry;
  group* found = nullptr;
  std::vector<char> buffer(16384);
  if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->gr_name;
  return std::to_string(gid);
}

// Joining root's group is no remedy, and a group without read and write
// lets none of its members open the device.
bool UsersGroupMayOpen(const struct stat& node) {
  // Example: a node in group dialout with mode 0660 passes. Mode 0640 fails because S_IWGRP is
  // missing. Any mode fails when the gid is 0.
  return node.st_gid != 0 && (node.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
}

// When stat fails, only the fixed unreadable-device text is returned. Otherwise the group-and-mode
// prefix is followed by either the udev advice or the join-group advice with the group name filled
// in, and snprintf bounds each part to its buffer.
std::string NoPermissionHint(const std::string& device) {
  const std::optional<TDeviceAccess> access = ReadDeviceAccess(device);
  if (!access) return UnreadableDeviceHint;
  char text[160];
  std::snprintf(text, sizeof text, DeviceAccessFormat, access->Group.c_str(), access->Mode);
  if (!access->UsersGroupMayOpen) return text + std::string(NoUsersGroupHint);
  char join[320];
  std::snprintf(join, sizeof join, JoinGroupHint, access->Group.c_str());
  return text + std::string(join);
}

}  // namespace

std::optional<TDeviceAccess> ReadDeviceAccess(const std::string& device) {
  struct stat node;
  if (stat(device.c_str(), &node) != 0) return std::nullopt;
  // Masking with 07777 keeps the permission and special bits and drops the file-type bits, so a
  // character device with mode 0660 gives Mode 0660.
  return TDeviceAccess{GroupName(node.st_gid), static_cast<unsigned>(node.st_mode & 07777), UsersGroupMayOpen(node)};
}

std::string ComPortErrorHint(int error, const std::string& device) {
  // Permission errors come before the table because their hint depends on the device's state at
  // this moment, not on fixed text. Errors found in neither place return an empty string.
  if (error == EACCES || error == EPERM) return NoPermissionHint(device);
  for (const TErrorHint& entry : ErrorHints) {
    if (entry.Error == error) return entry.Hint;
  }
  return {};
}

void LogComPortFailure(const char* call, const std::string& path, int error) {
  const std::string hint = ComPortErrorHint(error, path);
  // The "; " separator is added only when there is a hint, so an unmapped error ends the line at
  // strerror's text.
  qCInfo(lcSerial, "%s on %s failed: %s%s%s", call, path.c_str(), std::strerror(error), hint.empty() ? "" : "; ",
         hint.c_str());
}
