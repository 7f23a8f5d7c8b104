// The HID diagnostic log: what the search saw, why an open or an exchange
// failed, and every report in hex. Silent unless switched on; the window's
// log is the same either way.
#include <functional>

#include "hid_link_fixture.h"
#include "log_capture.h"

namespace {

// Category of the search, open and exchange diagnostics.
constexpr char Hid[] = "pelnor.hid";
// Category of the reports traced in hex.
constexpr char Trace[] = "pelnor.hid.trace";

using HidDiagnostics = HidLinkTest;

TEST_F(HidDiagnostics, ASearchWithoutTheDeviceListsWhatItSaw) {
  LogCapture capture;
  // One interface of another device and one with no hardware ID.
  device.interfaces = {SimulatedHidDevice::OtherDevice("/dev/hidraw0"), {{}, "/dev/hidraw1"}};
  form->Button5->Click();
  EXPECT_EQ(Log(), std::vector<std::string>{NotFoundLine});
  const std::vector<std::string> lines = capture.Lines(Hid);
  // One line per interface and a closing summary.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "interface /dev/hidraw0 HID\\VID_046D&PID_C52B&REV_1211");
  EXPECT_EQ(lines[1], "interface /dev/hidraw1 (no hardware ID)");
  EXPECT_TRUE(capture.Has(Hid, {"none of 2 interfaces matches vid_0483&pid_a04c - ", "lsusb", "package usbutils",
                                "see TROUBLESHOOTING in pelnor_configurator_hid(1)"}))
      << lines[2];
}

TEST_F(HidDiagnostics, AnOpenThatFailsGivesTheSystemsReasonAndTheUdevHint) {
  // Fails the write open, then the read open; the log box is cleared each pass so Log shows only
  // this click.
  for (const bool writeFails : {true, false}) {
    SCOPED_TRACE(writeFails ? "write" : "read");
    LogCapture capture;
    device.writeOpenFails = writeFails;
    device.readOpenFails = !writeFails;
    form->Memo1->Clear();
    form->Button5->Click();
    // The window shows the found line and one more line, whatever the diagnostic log says.
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0], FoundLine);
    EXPECT_TRUE(capture.Has(Hid, {"matched /dev/hidraw0"}));
    EXPECT_TRUE(capture.Has(Hid, {"cannot open /dev/hidraw0 for", writeFails ? "writing" : "reading",
                                  "Permission denied: /dev/hidraw0", "udev rule 70-pelnor-rudi.rules", "plug it in again",
                                  "see TROUBLESHOOTING in pelnor_configurator_hid(1)"}));
  }
}

TEST_F(HidDiagnostics, EachFailedExchangeSaysWhy) {
  using TAlter = std::function<void(SimulatedHidDevice::Exchange&)>;
  // Each case spoils one exchange in one way and gives the reason that should be logged for it.
  const struct {
    const char* reason;
    TAlter alter;
  } cases[] = {
      {"no report within 1000 ms", [](auto& e) { e.replyLength = 0; }},
      {"short write: 40 of 65 bytes", [](auto& e) { e.accepted = 40; }},
      {"short read: 33 of 65 bytes", [](auto& e) { e.replyLength = 33; }},
      {"wrong command byte in the reply: FD", [](auto& e) { e.reply[1] = 0xFD; }},
      {"bad sum: the reply gives 1, its page bytes add to 0", [](auto& e) { e.reply[36] = 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    LogCapture capture;
    device.requests.clear();
    // Requests count from 0, so request 9 is the tenth exchange, page index 9.
    device.alter = [&c](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange& exchange) {
      if (request == 9) c.alter(exchange);
    };
    form->Memo1->Clear();
    form->Button4->Click();
    // Page index 9 is the tenth page, so the window reports 10/64.
    EXPECT_EQ(Log().at(10), "Page read error: 10/64");
    // The reason is the last diagnostic line.
    EXPECT_EQ(capture.Lines(Hid).back(), std::string("command FC page index 9 failed: ") + c.reason);
  }
}

TEST_F(HidDiagnostics, TheTraceHasEveryReportInHex) {
  LogCapture capture;
  // With answers ending at request 2, the trace holds sent and received for requests 0 and 1 and a
  // send for request 2 with no reply: five lines.
  StopAnsweringAt(2);
  form->Button4->Click();
  // Four bytes shown plus 61 zero bytes make each report 65 bytes.
  const std::string zeros61 = [] {
    std::string text;
    for (int i = 0; i < 61; ++i) text += " 00";
    return text;
  }();
  const auto trace = capture.Lines(Trace);
  ASSERT_EQ(trace.size(), 5u);
  EXPECT_EQ(trace[0], "sent 00 FC 00 00" + zeros61);
  EXPECT_EQ(trace[1], "received 00 FC 00 00" + zeros61);
  EXPECT_EQ(trace[2], "sent 00 FC 01 00" + zeros61);
  EXPECT_EQ(trace[4], "sent 00 FC 02 00" + zeros61);
}

TEST_F(HidDiagnostics, AReportLeftFromAnEarlierOperationIsLoggedAsDiscarded) {
  // The reply to the first request arrives late, so it is still queued when the next operation
  // starts.
  device.alter = [](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange& exchange) {
    exchange.late = request == 0;
  };
  form->Button5->Click();
  // Captures only from the second click, where the late report is found.
  LogCapture capture;
  form->Button5->Click();
  EXPECT_TRUE(capture.Has(Hid, {"discarded a report queued before this operation: 00 FD 00"}));
}

TEST_F(HidDiagnostics, NothingIsLoggedWithoutARule) {
  // A missing reply at request 3, a failed open and a search with no interfaces all leave the
  // capture empty.
  LogCapture capture("");
  device.alter = [](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange& exchange) {
    if (request == 3) exchange.replyLength = 0;
  };
  form->Button4->Click();
  device.writeOpenFails = true;
  form->Button5->Click();
  device.interfaces.clear();
  form->Button5->Click();
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
