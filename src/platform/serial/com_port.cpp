/*
 * Serial ports over file descriptors. OpenComPort opens and locks the device and returns a heap
 * record that CloseComPort frees. SetComState sets termios and the modem lines, and SetComTimeouts
 * stores limits in the record. The descriptor is non-blocking with VMIN and VTIME 0, so reads and
 * writes wait by poll against a deadline computed from those limits. A failed open leaves its
 * cause in a per-thread record.
 */
#include "com_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>

#include "com_port_diagnostics.h"
#include "log_categories.h"

struct TComPort {
  int Fd;
  std::string Path;
  TComTimeouts Timeouts;
};

namespace {

using Clock = std::chrono::steady_clock;

bool BaudConstant(std::uint32_t rate, speed_t& speed) {
  struct Rate {
    std::uint32_t Baud;
    speed_t Speed;
  };
  // Rates not in this table, such as 110, make SetComState fail.
  static constexpr Rate rates[] = {{1200, B1200},   {2400, B2400},     {4800, B4800},    {9600, B9600},
                                   {19200, B19200}, {38400, B38400},   {57600, B57600},  {115200, B115200},
                                   {230400, B230400}, {460800, B460800}, {921600, B921600}};
  for (const Rate& r : rates) {
    if (r.Baud == rate) {
      speed = r.Speed;
      return true;
    }
  }
  return false;
}

tcflag_t ByteSizeFlag(std::uint8_t size) {
  switch (size) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    // Any other size, 0 included, gives 8 data bits.
    default: return CS8;
  }
}

// Sets or clears one modem line; a line without modem lines has nothing
// to set.
bool SetModemLine(const TComPort& port, int line, bool on) {
  // ENOTTY and EINVAL count as success: the line has no modem lines to set.
  if (ioctl(port.Fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0 || errno == ENOTTY || errno == EINVAL) return true;
  LogComPortFailure(on ? "TIOCMBIS" : "TIOCMBIC", port.Path, errno);
  return false;
}

// Logs the failed call with the system's error text; false.
bool Failed(const char* call, const std::string& path) {
  LogComPortFailure(call, path, errno);
  return false;
}

std::uint64_t TotalTimeout(std::uint32_t multiplier, std::uint32_t constant, std::uint32_t size) {
  // In 64 bits even the largest multiplier times 65536 fits. For example, multiplier 10, constant
  // 500 and 100 bytes give 1500 ms.
  return std::uint64_t{multiplier} * size + constant;
}

// thread_local, so an open on another thread never overwrites this thread's cause.
thread_local TComOpenFailure lastOpenFailure;

// Keeps the cause of a failed open step, logs it and closes what was opened.
TComHandle OpenRefused(const char* call, const std::string& path, int fd) {
  // errno is kept before anything else can change it.
  lastOpenFailure = {path, errno};
  LogComPortFailure(call, path, lastOpenFailure.Error);
  if (fd >= 0) close(fd);
  return InvalidComHandle;
}

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

TComOpenFailure LastComOpenFailure() { return lastOpenFailure; }

TComHandle OpenComPort(const std::string& name) {
  const std::string path = ComPortDevicePath(name);
  if (path.empty()) {
    // An empty device and error 0 mark a name that is no COM port.
    lastOpenFailure = {};
    return InvalidComHandle;
  }
  // O_NONBLOCK makes I/O return instead of blocking, so poll does the waiting. O_NOCTTY keeps the
  // port from becoming the controlling terminal.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OpenRefused("open", path, fd);
  // TIOCEXCL keeps out other users; flock also keeps out root and this
  // process's own second open.
  if (ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY) return OpenRefused("TIOCEXCL", path, fd);
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return OpenRefused("flock", path, fd);
  // What arrived before this open answers no one here. A port that cannot
  // discard it still opens.
  if (tcflush(fd, TCIFLUSH) != 0) Failed("tcflush", path);
  qCInfo(lcSerial, "opened %s", path.c_str());
  return new TComPort{fd, path, {}};
}

void CloseComPort(TComHandle port) {
  if (!port) return;
  close(port->Fd);
  delete port;
}

bool SetComState(TComHandle port, const TComSettings& settings) {
  if (!port) return false;
  speed_t speed;
  // The rate is checked before the port is touched, so a refused rate leaves the port unchanged.
  if (!BaudConstant(settings.BaudRate, speed)) {
    qCInfo(lcSerial, "%u baud is no rate %s can be set to", settings.BaudRate, port->Path.c_str());
    return false;
  }
  termios options;
  if (tcgetattr(port->Fd, &options) != 0) return Failed("tcgetattr", port->Path);
  cfmakeraw(&options);
  // Each field set below is cleared first; even parity is PARENB without PARODD.
  options.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  options.c_cflag |= CLOCAL | CREAD | ByteSizeFlag(settings.ByteSize);
  if (settings.Parity != TParity::None) options.c_cflag |= PARENB;
  if (settings.Parity == TParity::Odd) options.c_cflag |= PARODD;
  if (settings.StopBits == TStopBits::Two) options.c_cflag |= CSTOPB;
  // read then returns at once with whatever is there, and ReadComPort's poll does the waiting.
  options.c_cc[VMIN] = 0;
  options.c_cc[VTIME] = 0;
  if (cfsetispeed(&options, speed) != 0 || cfsetospeed(&options, speed) != 0) return Failed("cfsetspeed", port->Path);
  if (tcsetattr(port->Fd, TCSANOW, &options) != 0) return Failed("tcsetattr", port->Path);
  // A failed DTR stops here, and RTS is not set.
  return SetModemLine(*port, TIOCM_DTR, settings.DtrOn) && SetModemLine(*port, TIOCM_RTS, settings.RtsOn);
}

bool SetComTimeouts(TComHandle port, const TComTimeouts& timeouts) {
  if (!port) return false;
  // Checked for the largest transfer so that any wait fits poll's int. Multiplier 40000 gives
  // 40000 * 65536 = 2621440000 ms, which is over INT_MAX, so it is refused and the old time-outs
  // are kept.
  if (TotalTimeout(timeouts.ReadTotalMultiplier, timeouts.ReadTotalConstant, ComMaxTransfer) > INT_MAX ||
      TotalTimeout(timeouts.WriteTotalMultiplier, timeouts.WriteTotalConstant, ComMaxTransfer) > INT_MAX) {
    qCInfo(lcSerial, "time-outs for %s too long for one wait", port->Path.c_str());
    return false;
  }
  port->Timeouts = timeouts;
  return true;
}

bool ReadComPort(TComHandle port, std::uint8_t* buffer, std::uint32_t size, std::uint32_t& count) {
  count = 0;
  if (!port || size > ComMaxTransfer) return false;
  const auto wait = std::chrono::milliseconds(
      TotalTimeout(port->Timeouts.ReadTotalMultiplier, port->Timeouts.ReadTotalConstant, size));
  const Clock::time_point deadline = Clock::now() + wait;
  pollfd watch{port->Fd, POLLIN, 0};
  for (;;) {
    const int ready = poll(&watch, 1, MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    // A time-out returns true with count 0; a poll error other than EINTR returns false.
    if (ready <= 0) return ready == 0;
    const ssize_t got = read(port->Fd, buffer, size);
    if (got > 0) {
      count = static_cast<std::uint32_t>(got);
      return true;
    }
    // End of file, a hard error or a hangup flag ends the read; EAGAIN or EINTR without them polls
    // again.
    const bool gone = got == 0 || (errno != EAGAIN && errno != EINTR) || (watch.revents & (POLLHUP | POLLERR | POLLNVAL));
    if (gone) {
      // Serve the wait, so that a caller that loops does not spin.
      std::this_thread::sleep_until(deadline);
      return false;
    }
  }
}

bool WriteComPort(TComHandle port, const std::uint8_t* bytes, std::uint32_t size, std::uint32_t& count) {
  count = 0;
  if (!port || size > ComMaxTransfer) return false;
  const auto wait = std::chrono::milliseconds(
      TotalTimeout(port->Timeouts.WriteTotalMultiplier, port->Timeouts.WriteTotalConstant, size));
  const Clock::time_point deadline = Clock::now() + wait;
  pollfd watch{port->Fd, POLLOUT, 0};
  // A partial write continues from count, and on EAGAIN poll waits for room until the deadline;
  // size 0 returns true at once.
  while (count < size) {
    const ssize_t put = write(port->Fd, bytes + count, size - count);
    if (put > 0) {
      count += static_cast<std::uint32_t>(put);
      continue;
    }
    if (put < 0 && errno != EAGAIN && errno != EINTR) return false;
    const int left = MillisecondsLeft(deadline);
    // Past the deadline with bytes left, the call returns false, and count says how much the line
    // took.
    if (left == 0) return false;
    if (poll(&watch, 1, left) < 0 && errno != EINTR) return false;
  }
  return true;
}
