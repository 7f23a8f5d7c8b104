// "Open port" and "Close port" around the worker: one worker at a time, a
// transfer stopped by a close, a port that is lost, and transfers that
// stall on a bad or missing reply.
#include <algorithm>

#include "communication.h"
#include "firmware_resource.h"
#include "link_request.h"
#include "log_capture.h"
#include "resources.h"
#include "serial_port.h"
#include "transfer_log_lines.h"
#include "worker_fixture.h"

namespace {

using PortLifecycleTest = WorkerTest;

// True when the named port can be opened at this moment, so nothing, the worker included, still
// holds it; the probe is closed again before returning.
bool PortIsFree(const std::string& name) {
  const TComHandle probe = OpenComPort(name);
  CloseComPort(probe);
  return probe != InvalidComHandle;
}

}  // namespace

TEST_F(PortLifecycleTest, CloseBeforeAnyOpenDoesNothing) {
  // Button2 is "Close port"; with no worker it must neither create one nor show a box.
  form->Button2->Click();
  EXPECT_EQ(CommThread, nullptr);
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(PortLifecycleTest, OpenWhileTheWorkerRunsShowsTheFailureBoxLogsWhyAndLeavesTheWorker) {
  LogCapture capture("pelnor.serial=true");
  TPseudoTerminal otherLine;
  // Backs COM3 with a second pseudo terminal, so the second refused open aims at a port that
  // exists and could be taken; PortIsFree("COM3") below checks that it was not.
  links.Link(3, otherLine.DevicePath());
  ASSERT_TRUE(OpenPort());
  const TCommThread* worker = CommThread.get();

  form->Button1->Click();  // the port the worker holds
  form->ComboBox2->SetItemIndex(2);
  form->Button1->Click();  // another port

  // One box from the successful OpenPort, then one error box for each refused click, whether the
  // chosen port is the worker's own or another.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{SerialPortOpenedText, SerialPortOpenErrorText,
                                                   SerialPortOpenErrorText}));
  int refusals = 0;
  // Each refused click must log its refusal exactly once, so two clicks give a count of 2.
  for (const std::string& line : capture.Lines("pelnor.serial")) {
    refusals += line == "Open port: refused, this program's port is open; click Close port first";
  }
  EXPECT_EQ(refusals, 2);
  // Same pointer: a refused open neither replaces nor restarts the running worker.
  EXPECT_EQ(CommThread.get(), worker);
  EXPECT_TRUE(PortIsFree("COM3"));
  // Button5 starts a write to show that the kept worker still serves transfers on its port.
  form->Button5->Click();
  EXPECT_TRUE(ServeUntil([&] { return LogEndsWith(SendFinishedLine); }));
}

TEST_F(PortLifecycleTest, CloseInTheMiddleOfAReadAbandonsItAndFreesThePort) {
  device.SetImage(ImageWithCallsign("SQ9XYZ"));
  // The device never answers the request for page 5, so the read waits there until Close port.
  device.FaultOnPage(5, TDeviceFault::MissingReply);
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  ASSERT_TRUE(ServeUntil([&] { return LogEndsWith(PageLine(EepromReadRequestLine, 5)); }));

  // Snapshot taken before the close, so the only line the close may add is checked exactly.
  std::vector<std::string> log = Log();
  ASSERT_TRUE(ClosePort());

  EXPECT_TRUE(PortIsFree("COM2"));
  // Close port adds exactly the read-stopped line; the 100 ms served afterwards shows that nothing
  // else arrives.
  log.push_back(EepromReadStoppedLine);
  ServeFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Log(), log);
  // The abandoned read applies none of its pages to the form, so the callsign keeps its default.
  EXPECT_EQ(form->Callsign->Text(), "NOCALL");

  // A new worker does not resume the read.
  ASSERT_TRUE(OpenPort());
  ServeFor(std::chrono::milliseconds(300));
  // Six commands are the requests for pages 0 to 5 from the first worker; the new worker sends
  // none of its own.
  EXPECT_EQ(device.Commands().size(), 6u);
  EXPECT_EQ(Log(), log);
}

TEST_F(PortLifecycleTest, HalfAPageBeforeCloseDoesNotSpoilTheFirstReadAfterTheNextOpen) {
  LogCapture capture("pelnor.serial.trace=true");
  device.SetImage(ImageWithCallsign("SQ9XYZ"));
  device.FaultOnPage(3, TDeviceFault::HalfPage);
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  // Waits for the trace of the frame received for page 3, so the close comes while the rest of
  // that half-sent page is still owed.
  ASSERT_TRUE(ServeUntil([&] { return capture.Has("pelnor.serial.trace", {"received frame FF 91 00 03"}); }));
  ASSERT_TRUE(ClosePort());
  std::vector<std::string> expected = Log();

  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  ASSERT_TRUE(ServeUntil([&] { return form->Callsign->Text() == "SQ9XYZ"; }));

  // A whole, ordinary read log after the reopen shows that the half page left from before neither
  // shifts nor spoils the new read.
  const std::vector<std::string> read = ReadLog();
  expected.insert(expected.end(), read.begin(), read.end());
  EXPECT_EQ(Log(), expected);
}

TEST_F(PortLifecycleTest, ALostPortIsReportedOnceAndAReopenedPortReadsAgain) {
  // The device hangs up when page 2 is requested, so the port stops reading in the middle of the
  // transfer.
  device.FaultOnPage(2, TDeviceFault::HangUp);
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  const std::vector<std::string> read = ReadLog();
  std::vector<std::string> expected(read.begin(), read.begin() + 5);  // up to the request for page 2
  expected.push_back(SerialPortLostLine);
  ASSERT_TRUE(ServeUntil([&] { return Log() == expected; }));

  // The read ended with the port: "Close port" has nothing to stop.
  ASSERT_TRUE(ClosePort());
  // No read-stopped line is added, because the read already ended with the lost port.
  EXPECT_EQ(Log(), expected);

  TSimulatedSerialDevice pluggedIn;
  pluggedIn.SetImage(ImageWithCallsign("SQ9XYZ"));
  // Links COM2 to a fresh device, so the next open reaches a working device in place of the one
  // that hung up.
  links.Link(2, pluggedIn.DevicePath());
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  ASSERT_TRUE(ServeUntil([&] { return form->Callsign->Text() == "SQ9XYZ"; }));
  // A complete second read follows the first attempt's lines and the single loss line.
  expected.insert(expected.end(), read.begin(), read.end());
  EXPECT_EQ(Log(), expected);
  ASSERT_TRUE(ClosePort());
}

namespace {

// A transfer running at page 3, the device's answer to it held back or
// spoiled.
struct TransferCase {
  const char* name;
  // The click handler that starts this transfer, called through the member pointer with a null
  // sender.
  void (TForm1::*button)(TObject*);
  // Gives the transfer's whole expected log when nothing goes wrong; the tests take slices of its
  // first lines.
  std::vector<std::string> (*log)();
  const char* stoppedLine;
};

// The upload log is for 8 pages because the fixture installs 1000 bytes of firmware, and 1000
// bytes at 128 per page round up to 8.
const TransferCase TransferCases[] = {
    {"Upload", &TForm1::Button3Click, [] { return UploadLog(8); }, FirmwareUploadStoppedLine},
    {"Write", &TForm1::Button5Click, WriteLog, EepromWriteStoppedLine},
    {"Read", &TForm1::Button4Click, ReadLog, EepromReadStoppedLine},
};

// Lets googletest print just the case name for this parameter in failure messages.
void PrintTo(const TransferCase& c, std::ostream* out) { *out << c.name; }

class TransferAtPage3Test : public WorkerTest, public testing::WithParamInterface<TransferCase> {
 protected:
  TransferAtPage3Test() {
    InstallResource(FirmwareResourceId, std::vector<std::uint8_t>(1000, 0x5A));  // 8 pages
    device.SetImage(ImageWithCallsign("SQ9XYZ"));
  }

  // Starts the transfer; true once page 3 has gone out and been logged.
  bool RunToPage3() {
    if (!OpenPort()) return false;
    (form.get()->*GetParam().button)(nullptr);
    // Four commands cover pages 0 to 3, and 7 log lines reach the line for page 3, so both the
    // device and the log have got to page 3.
    return ServeUntil([&] { return device.Commands().size() >= 4 && Log().size() >= 7; });
  }
  // The transfer's log up to the line for page 3 (7 lines) and count lines after it.
  std::vector<std::string> LogBeyondPage3(std::size_t count) const {
    const std::vector<std::string> whole = GetParam().log();
    // With count 1 this also takes the line after page 3, the logged reply to it.
    return {whole.begin(), whole.begin() + 7 + static_cast<std::ptrdiff_t>(count)};
  }
};

}  // namespace

TEST_P(TransferAtPage3Test, CloseSaysWhichTransferStoppedAndEmptiesTheBar) {
  // The answer to page 3 is withheld, so the transfer stays at page 3 until Close port.
  device.FaultOnPage(3, TDeviceFault::HeldBack);
  ASSERT_TRUE(RunToPage3());
  // Only for the upload is the bar expected to stand at 3 while page 3 is outstanding.
  if (GetParam().button == &TForm1::Button3Click) {
    EXPECT_EQ(form->ProgressBar1->Position(), 3);
  }

  ASSERT_TRUE(ClosePort());

  std::vector<std::string> expected = LogBeyondPage3(0);
  expected.push_back(GetParam().stoppedLine);
  EXPECT_EQ(Log(), expected);
  // Close port empties the progress bar whichever transfer it stopped.
  EXPECT_EQ(form->ProgressBar1->Position(), 0);
}

TEST_P(TransferAtPage3Test, AFrameThatCannotBeWrittenEndsTheTransferUnloggedAndSaysThePortIsLost) {
  LogCapture capture("pelnor.serial=true");
  // For the read, the device's reply to page 3 carries a page of the image; an XON or XOFF byte in
  // it would be taken by the line, so the test would fail for an unrelated reason.
  if (GetParam().button == &TForm1::Button4Click) {
    const TLinkPage page3 = BufferPage(ImageWithCallsign("SQ9XYZ"), 3);
    const TLinkFrame reply3 = LinkFrame(ConfigPageData, 3, PageSum(page3));
    for (const std::uint8_t byte : {std::uint8_t{0x11}, std::uint8_t{0x13}}) {
      ASSERT_EQ(std::count(page3.begin(), page3.end(), byte) + std::count(reply3.begin(), reply3.end(), byte), 0)
          << "the line would take this byte of the reply to page 3 as flow control";
    }
  }
  // The device signals XOFF before answering page 3, so the worker's write of the next frame
  // fails.
  device.FaultOnPage(3, TDeviceFault::XoffBefore);
  ASSERT_TRUE(RunToPage3());
  ASSERT_TRUE(ServeUntil([&] { return capture.Has("pelnor.serial", {"write to the port failed"}); }));
  // Another 300 ms shows that the failed transfer sends and logs nothing more.
  ServeFor(std::chrono::milliseconds(300));

  // The reply to page 3 is logged; the next page is not.
  std::vector<std::string> expected = LogBeyondPage3(1);
  expected.push_back(SerialPortLostLine);
  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(form->ProgressBar1->Position(), 0);
  // Four commands, pages 0 to 3: the frame for the next page never reached the device.
  EXPECT_EQ(device.Commands().size(), 4u);
  EXPECT_EQ(form->Callsign->Text(), "NOCALL");

  ASSERT_TRUE(ClosePort());
  // Close port adds no stopped line, since the transfer already ended with the lost port.
  EXPECT_EQ(Log(), expected);
  EXPECT_TRUE(PortIsFree("COM2"));
}

INSTANTIATE_TEST_SUITE_P(Transfers, TransferAtPage3Test, testing::ValuesIn(TransferCases),
                         [](const testing::TestParamInfo<TransferCase>& info) { return std::string(info.param.name); });

TEST_F(PortLifecycleTest, ClosingTheWindowStopsTheWorker) {
  ASSERT_TRUE(OpenPort());
  // With no transfer running the window may close at once, and closing it stops the worker and
  // frees COM2.
  EXPECT_TRUE(form->CanClose());
  EXPECT_EQ(CommThread, nullptr);
  EXPECT_TRUE(PortIsFree("COM2"));
}

namespace {

struct StallCase {
  const char* name;
  TDeviceFault fault;
  void (TForm1::*button)(TObject*);
  const char* lastLine;  // "%d" for page 3
};

// A read fault stops the read at the page-3 line that reports it; a missing reply leaves the
// request as last line, and a bad or missing acknowledgement leaves a write at its page-sent line.
const StallCase StallCases[] = {
    {"ReadPageSum", TDeviceFault::WrongPageSum, &TForm1::Button4Click, EepromPageDataChecksumErrorLine},
    {"ReadFrameChecksum", TDeviceFault::WrongFrameChecksum, &TForm1::Button4Click, EepromFrameChecksumErrorLine},
    {"ReadPageIndex16", TDeviceFault::PageIndex16, &TForm1::Button4Click, EepromPageIndexErrorLine},
    {"ReadMissingReply", TDeviceFault::MissingReply, &TForm1::Button4Click, EepromReadRequestLine},
    {"WriteAckChecksum", TDeviceFault::WrongFrameChecksum, &TForm1::Button5Click, EepromPageSentLine},
    {"WriteMissingAck", TDeviceFault::MissingReply, &TForm1::Button5Click, EepromPageSentLine},
};

void PrintTo(const StallCase& c, std::ostream* out) { *out << c.name; }

class StallTest : public WorkerTest, public testing::WithParamInterface<StallCase> {};

}  // namespace

TEST_P(StallTest, AReplyThatFailsOrNeverComesStallsTheTransferAtItsPage) {
  const StallCase& c = GetParam();
  device.SetImage(ImageWithCallsign("SQ9XYZ"));
  device.FaultOnPage(3, c.fault);
  ASSERT_TRUE(OpenPort());
  (form.get()->*c.button)(nullptr);
  const std::string last = PageLine(c.lastLine, 3);
  ASSERT_TRUE(ServeUntil([&] { return LogEndsWith(last); }));
  // A further 300 ms shows that nothing follows within that time: no retry of page 3 and no
  // request for page 4.
  ServeFor(std::chrono::milliseconds(300));

  EXPECT_EQ(Log().back(), last);
  EXPECT_EQ(device.Commands().size(), 4u);
  EXPECT_EQ(form->Callsign->Text(), "NOCALL");
}

INSTANTIATE_TEST_SUITE_P(Faults, StallTest, testing::ValuesIn(StallCases),
                         [](const testing::TestParamInfo<StallCase>& info) { return std::string(info.param.name); });

TEST_F(PortLifecycleTest, GarbageBeforeAReplyDoesNotStopTheRead) {
  device.SetImage(ImageWithCallsign("SQ9XYZ"));
  device.FaultOnPage(3, TDeviceFault::GarbageBefore);
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  // The read ends with the ordinary log, so bytes ahead of the reply to page 3 are skipped instead
  // of ending the read.
  EXPECT_TRUE(ServeUntil([&] { return form->Callsign->Text() == "SQ9XYZ"; }));
  EXPECT_EQ(Log(), ReadLog());
}

namespace {

// A transfer abandoned by "Close port" while the device still owes its
// reply to the last page.
struct AbandonedCase {
  const char* name;
  void (TForm1::*button)(TObject*);
  // The page whose reply the device holds back, so the transfer is waiting on it at the close.
  std::uint16_t heldPage;
  bool readFirst;  // a good read first leaves a valid received image
};

// SecondRead holds page 15, the last of a read of pages 0 to 15, after a good read, so a late
// reply could complete a valid received image.
const AbandonedCase AbandonedCases[] = {
    {"Write", &TForm1::Button5Click, 3, false},
    {"Read", &TForm1::Button4Click, 5, false},
    {"SecondRead", &TForm1::Button4Click, 15, true},
};

void PrintTo(const AbandonedCase& c, std::ostream* out) { *out << c.name; }

// The late reply comes while the port is closed (and waits in it) or after
// the next "Open port".
class LateReplyTest : public WorkerTest, public testing::WithParamInterface<std::tuple<AbandonedCase, bool>> {};

}  // namespace

TEST_P(LateReplyTest, ALateReplyToAnAbandonedTransferChangesNothingAfterTheNextOpen) {
  const auto& [c, waitsInPort] = GetParam();
  device.SetImage(ImageWithCallsign("SQ9XYZ"));
  ASSERT_TRUE(OpenPort());
  if (c.readFirst) {
    form->Button4->Click();
    ASSERT_TRUE(ServeUntil([&] { return form->Callsign->Text() == "SQ9XYZ"; }));
    // An edit after the good read: if the late reply completed the old read and applied its image,
    // the callsign would change back.
    form->Callsign->SetText("SP5EDIT");
  }
  // Commands of the first read, so the waits below count only the new transfer's.
  const std::size_t commandsBefore = device.Commands().size();
  device.FaultOnPage(c.heldPage, TDeviceFault::HeldBack);
  (form.get()->*c.button)(nullptr);
  // Each page before the held one logs a request and a reply, and the held page logs one line:
  // heldPage 5 gives 2·5 + 1 = 11 lines, plus the first read's lines when readFirst.
  const std::size_t logLength = (c.readFirst ? ReadLog().size() : 0) + 2 * c.heldPage + 1u;
  // heldPage + 1 commands are pages 0 to heldPage, e.g. 4 for the write held at page 3.
  ASSERT_TRUE(ServeUntil([&] { return device.Commands().size() == commandsBefore + c.heldPage + 1u; }));
  ASSERT_TRUE(ServeUntil([&] { return Log().size() == logLength; }));
  ASSERT_TRUE(ClosePort());
  const std::string callsign = form->Callsign->Text();

  // When true, the held reply reaches the closed port and waits in it; otherwise it arrives once
  // the next worker holds the port.
  if (waitsInPort) {
    ASSERT_TRUE(device.SendHeldReply());
  }
  ASSERT_TRUE(OpenPort());
  if (!waitsInPort) {
    ASSERT_TRUE(device.SendHeldReply());
  }
  const std::vector<std::string> log = Log();
  ServeFor(std::chrono::milliseconds(300));

  EXPECT_EQ(Log(), log);
  EXPECT_EQ(form->Callsign->Text(), callsign);

  // A new transfer of the same kind runs from page 0 to its end.
  (form.get()->*c.button)(nullptr);
  std::vector<std::string> expected = log;
  // The second transfer of the same kind must produce its complete log from page 0.
  const std::vector<std::string> whole = c.button == &TForm1::Button5Click ? WriteLog() : ReadLog();
  expected.insert(expected.end(), whole.begin(), whole.end());
  EXPECT_TRUE(ServeUntil([&] { return Log() == expected; }));
}

// Each abandoned case runs both with the reply waiting in the port and after the open: 3 × 2 = 6
// instances, named for example ReadWaitingInThePort.
INSTANTIATE_TEST_SUITE_P(Transfers, LateReplyTest, testing::Combine(testing::ValuesIn(AbandonedCases), testing::Bool()),
                         [](const testing::TestParamInfo<LateReplyTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "WaitingInThePort" : "AfterTheOpen");
                         });
