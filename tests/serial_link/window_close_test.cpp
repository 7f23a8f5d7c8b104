// Closing the main window: a configuration write or a firmware upload
// finishes first (or ends on its own) and the window closes then; during a
// read, or with nothing running, it closes at once.
#include <string>

#include "communication.h"
#include "firmware_resource.h"
#include "resources.h"
#include "transfer_log_lines.h"
#include "window_close_line.h"
#include "worker_fixture.h"

namespace {

struct CloseCase {
  const char* name;
  void (TForm1::*button)(TObject*);
  std::vector<std::string> (*log)();
  // True when closing the window must wait for the transfer to end.
  bool waits;
};

const CloseCase CloseCases[] = {
    {"Upload", &TForm1::Button3Click, [] { return UploadLog(8); }, true},
    {"Write", &TForm1::Button5Click, WriteLog, true},
    {"Read", &TForm1::Button4Click, ReadLog, false},
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class WindowCloseTest : public WorkerTest, public testing::WithParamInterface<CloseCase> {
 protected:
  WindowCloseTest() {
    InstallResource(FirmwareResourceId, std::vector<std::uint8_t>(1000, 0x5A));  // 8 pages
    device.SetImage(ImageWithCallsign("SQ9XYZ"));
  }

  // Starts the transfer, whose answer to page 3 the device holds back; the
  // log up to the line for page 3.
  std::vector<std::string> RunToPage3() {
    // The answer to page 3 is held back, so the transfer stops there until it is sent or the wait
    // for it runs out.
    device.FaultOnPage(3, TDeviceFault::HeldBack);
    EXPECT_TRUE(OpenPort());
    (form.get()->*GetParam().button)(nullptr);
    const std::vector<std::string> whole = GetParam().log();
    const std::vector<std::string> log(whole.begin(), whole.begin() + 7);
    EXPECT_TRUE(ServeUntil([&] { return Log() == log; }));
    // Four commands, pages 0 to 3, show that the device already has the request it will not
    // answer.
    EXPECT_TRUE(device.WaitForCommands(4));
    return log;
  }
};

}  // namespace

TEST_P(WindowCloseTest, AWriteOrUploadFinishesBeforeTheWindowClosesAReadDoesNot) {
  std::vector<std::string> expected = RunToPage3();

  const bool closes = form->CanClose();

  // A read is stopped at once: the window closes and the stopped line is logged.
  if (!GetParam().waits) {
    EXPECT_TRUE(closes);
    EXPECT_EQ(CommThread, nullptr);
    expected.push_back(EepromReadStoppedLine);
    EXPECT_EQ(Log(), expected);
    return;
  }
  EXPECT_FALSE(closes);
  expected.push_back(WindowClosesAfterTransferLine);
  EXPECT_EQ(Log(), expected);
  // Releasing the answer lets the transfer run to its end, after which the window closes by
  // itself.
  ASSERT_TRUE(device.SendHeldReply());
  ASSERT_TRUE(ServeUntil([&] { return form->Closed(); }));

  const std::vector<std::string> whole = GetParam().log();
  expected.insert(expected.end(), whole.begin() + 7, whole.end());
  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(CommThread, nullptr);
  // One command for every two lines of the transfer's whole log.
  EXPECT_EQ(device.Commands().size(), whole.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Transfers, WindowCloseTest, testing::ValuesIn(CloseCases),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

namespace {

// The transfers that hold the window.
class WaitingCloseTest : public WindowCloseTest {};

}  // namespace

TEST_P(WaitingCloseTest, AWaitingCloseFollowsATransferThatEndsUnanswered) {
  RunToPage3();
  EXPECT_FALSE(form->CanClose());

  // The held answer never comes; the transfer ends on its own with a no-answer line for page 3,
  // and the deferred close then goes ahead.
  ASSERT_TRUE(ServeUntil([&] { return form->Closed(); }));
  EXPECT_EQ(CommThread, nullptr);
  EXPECT_NE(Log().back().find("no answer to page [3]"), std::string::npos) << Log().back();
}

TEST_P(WaitingCloseTest, ClosePortLetsAWaitingCloseGoOn) {
  RunToPage3();
  EXPECT_FALSE(form->CanClose());

  // Button2 is "Close port"; stopping the transfer releases the waiting close.
  form->Button2->Click();

  ASSERT_TRUE(ServeUntil([&] { return form->Closed(); }));
  EXPECT_EQ(CommThread, nullptr);
}

// Only the first two cases, Upload and Write, the ones that hold the window.
INSTANTIATE_TEST_SUITE_P(Transfers, WaitingCloseTest, testing::ValuesIn(CloseCases, CloseCases + 2),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });
