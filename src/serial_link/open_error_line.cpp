/*
 * Builds the one log box line for a failed port open. The port's link is resolved to its device,
 * the errno picks a cause sentence, and the line is framed by a fixed lead and a pointer to the
 * manual page. Permission causes quote the device's current group and mode. Missing-device causes
 * differ by whether the port name is a link.
 */
#include "open_error_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "com_port_diagnostics.h"

namespace {

constexpr char Lead[] = "Serial port open error: ";
constexpr char ManualPage[] = " See TROUBLESHOOTING in pelnor_configurator_com(1).";

// The device the port's link names, or the device itself without a link.
std::string DeviceOf(const std::string& path) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(path, error);
  // read_symlink reads one level and returns the target as stored. A path that is not a link
  // reports an error and is then used as given.
  return error ? path : target.string();
}

bool IsLink(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_symlink(path, error);
}

std::string NoPermissionLine(const std::string& device) {
  const std::optional<TDeviceAccess> access = ReadDeviceAccess(device);
  if (!access) return "permission denied on " + device + ".";
  char mode[8];
  // Example: mode 0660 prints as "0660". Four octal digits and the terminator fit in eight bytes,
  // because Mode holds at most 07777.
  std::snprintf(mode, sizeof mode, "%04o", access->Mode);
  const std::string node = "permission denied on " + device + " (group " + access->Group + ", mode " + mode + ")";
  if (!access->UsersGroupMayOpen) {
    return node + ", and no group of users may open it. A udev rule must give it such a group (GROUP and MODE).";
  }
  return node + ". Add the user to the group " + access->Group + " (sudo usermod -aG " + access->Group +
         " $USER), then log out and in again.";
}

std::string MissingLine(const std::string& name, const TComOpenFailure& failure, const std::string& device) {
  // This tests failure.Device, the unresolved path, so an existing link whose device is absent
  // gets the plug-in advice.
  if (IsLink(failure.Device)) {
    return device + ", which " + name + " is linked to, does not exist. Plug in the device, or link " + name +
           " to the device it is.";
  }
  return device + " does not exist and " + name + " has no link. Link " + name + " to the device.";
}

}  // namespace

std::string PortOpenErrorLine(const std::string& name, const TComOpenFailure& failure) {
  const std::string device = DeviceOf(failure.Device);
  std::string cause;
  switch (failure.Error) {
    case EACCES:
    case EPERM:
      cause = NoPermissionLine(device);
      break;
    case EBUSY:
    case EAGAIN:
      cause = device + " is held by another program, for example a second copy of this program; fuser -v " + device +
              " (in the package psmisc) names it.";
      break;
    case ENOENT:
    case ENODEV:
    case ENXIO:
      cause = MissingLine(name, failure, device);
      break;
    default:
      cause = device + ": " + std::strerror(failure.Error) + ".";
      break;
  }
  return Lead + cause + ManualPage;
}
