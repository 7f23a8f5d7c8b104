// The pelnor.serial log of the transfers and the pelnor.serial.trace of
// the bytes, against the simulated device.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>

#include "communication.h"
#include "hex_bytes.h"
#include "link_frame.h"
#include "log_capture.h"
#include "transfer_log_lines.h"
#include "worker_fixture.h"

namespace {

// Captures from before the worker starts until after it has ended.
class TransferDiagnosticsTest : public WorkerTest {
 protected:
  // The destructor body runs before the capture member is destroyed, so the worker's closing lines
  // are still recorded.
  ~TransferDiagnosticsTest() override { ClosePort(); }

  LogCapture capture;
};

// Hex text of the bytes in HexBytes' format, the same format as the expected first frame checked
// below.
std::string Hex(std::span<const std::uint8_t> bytes) { return HexBytes(bytes.data(), bytes.size()).toStdString(); }

}  // namespace

TEST_F(TransferDiagnosticsTest, AFullReadTracesEveryRequestFrameAndPageReplyInHex) {
  const std::vector<std::uint8_t> image = ImageWithCallsign("SQ9XYZ");
  device.SetImage(image);
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  ASSERT_TRUE(ServeUntil([&] { return form->Callsign->Text() == "SQ9XYZ"; }));

  std::vector<std::string> expected;
  // Three trace lines per page for all 16 pages: the request frame with sum 0, the reply frame
  // carrying that page's sum, then the page bytes.
  for (std::uint32_t page = 0; page < 16; ++page) {
    // Page k starts k · LinkPageLength bytes into the image.
    const std::span<const std::uint8_t> bytes(image.data() + page * LinkPageLength, LinkPageLength);
    expected.push_back("sent frame " + Hex(LinkFrame(ConfigPageRead, page, 0)));
    expected.push_back("received frame " + Hex(LinkFrame(ConfigPageData, page, PageSum(bytes))));
    expected.push_back("received page " + Hex(bytes));
  }
  // Exact equality also shows that nothing else is traced in between.
  EXPECT_EQ(capture.Lines("pelnor.serial.trace"), expected);
  EXPECT_EQ(expected[0], "sent frame FF 90 00 00 00 00 00 90");
  EXPECT_TRUE(capture.Has("pelnor.serial", {"configuration read started: pages 0 to 15"}));
  EXPECT_TRUE(capture.Has("pelnor.serial", {"configuration read finished; image checksum good"}));

  ASSERT_TRUE(ClosePort());
  // The worker's last line is logged only once Close port has run.
  EXPECT_EQ(capture.Lines("pelnor.serial").back(), "worker ended; port closed");
}

namespace {

std::string heldPath;
// Atomic because the handler may run on whichever thread logs the end line.
std::atomic<bool> freeAtTheEndLine{false};
// The handler that was installed before this one, so messages still reach the capture.
QtMessageHandler capturing = nullptr;

// At the worker's last line, whether another open could lock the port.
void NoteWhetherThePortIsFree(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == "worker ended; port closed") {
    // Opens the device without blocking and tries an exclusive flock without waiting; success on
    // both means the worker had already let go of the port when it logged the line.
    const int fd = open(heldPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    freeAtTheEndLine = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) close(fd);
  }
  // Every message, the end line included, is passed on to the previous handler.
  capturing(type, context, message);
}

}  // namespace

TEST_F(TransferDiagnosticsTest, TheWorkersEndIsLoggedOnceItsPortIsClosed) {
  heldPath = device.DevicePath();
  capturing = qInstallMessageHandler(NoteWhetherThePortIsFree);
  const bool opened = OpenPort();
  const bool closed = ClosePort();
  // Restored before the asserts, so a failure does not leave this handler installed for later
  // tests.
  qInstallMessageHandler(capturing);

  ASSERT_TRUE(opened && closed);
  EXPECT_EQ(capture.Lines("pelnor.serial").back(), "worker ended; port closed");
  EXPECT_TRUE(freeAtTheEndLine);
}

TEST_F(TransferDiagnosticsTest, AWriteTracesEachFrameWithItsPageAndEachAck) {
  ASSERT_TRUE(OpenPort());
  form->Button5->Click();
  ASSERT_TRUE(ServeUntil([&] { return LogEndsWith(SendFinishedLine); }));

  const std::vector<std::string> trace = capture.Lines("pelnor.serial.trace");
  // Sixteen pages, each traced as a sent frame, a sent page and a received acknowledgement.
  ASSERT_EQ(trace.size(), 16u * 3);
  const std::span<const std::uint8_t> first(form->ConfigurationImage, LinkPageLength);
  // The write frame carries the sum of the page it precedes, while the acknowledgement below
  // carries 0.
  EXPECT_EQ(trace[0], "sent frame " + Hex(LinkFrame(ConfigPageWrite, 0, PageSum(first))));
  EXPECT_EQ(trace[1], "sent page " + Hex(first));
  EXPECT_EQ(trace[2], "received frame " + Hex(LinkFrame(ConfigPageAck, 0, 0)));
  EXPECT_TRUE(capture.Has("pelnor.serial", {"configuration write finished"}));
}

namespace {

struct FaultCase {
  const char* name;
  TDeviceFault fault;
  const char* logged;
};

const FaultCase FaultCases[] = {
    {"PageSum", TDeviceFault::WrongPageSum, "page 3: page sum 0x"},
    {"FrameChecksum", TDeviceFault::WrongFrameChecksum, "page reply with a bad frame checksum"},
    {"PageIndex", TDeviceFault::PageIndex16, "page index 16 refused"},
    {"NoAnswer", TDeviceFault::MissingReply, "no answer to the configuration read request for page 3 within 2 s; the configuration read ends"},
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class ReadFaultDiagnosticsTest : public TransferDiagnosticsTest, public testing::WithParamInterface<FaultCase> {};

}  // namespace

TEST_P(ReadFaultDiagnosticsTest, AReadThatStallsSaysWhy) {
  const FaultCase& c = GetParam();
  device.FaultOnPage(3, c.fault);
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();

  EXPECT_TRUE(ServeUntil([&] { return capture.Has("pelnor.serial", {c.logged}); }));
  // No transfer reports finishing after the fault on page 3.
  EXPECT_FALSE(capture.Has("pelnor.serial", {"finished"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadFaultDiagnosticsTest, testing::ValuesIn(FaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(TransferDiagnosticsTest, ThePortGoingAwayIsLoggedOnce) {
  device.FaultOnPage(2, TDeviceFault::HangUp);
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  ASSERT_TRUE(ServeUntil([&] { return capture.Has("pelnor.serial", {"the port no longer reads"}); }));
  ServeFor(std::chrono::milliseconds(300));

  int count = 0;
  // Counts every line that mentions the lost port, across the 300 ms served after the first one.
  for (const std::string& line : capture.Lines("pelnor.serial")) count += line.find("no longer reads") != std::string::npos;
  EXPECT_EQ(count, 1);
}
