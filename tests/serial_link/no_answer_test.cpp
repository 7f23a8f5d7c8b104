// A device that leaves a page unanswered: the transfer ends after
// NoAnswerWait with one line that names the page, an upload's bar returns
// to 0, an answer that comes later counts for nothing, and a new transfer
// starts at once.
#include <algorithm>
#include <string>

#include "firmware_resource.h"
#include "resources.h"
#include "transfer_log_lines.h"
#include "worker_fixture.h"

namespace {

struct Unanswered {
  const char* name;
  void (TForm1::*button)(TObject*);
  const char* noAnswerLine;
  std::vector<std::string> (*log)();
};

const Unanswered Transfers[] = {
    {"Upload", &TForm1::Button3Click, FirmwareUploadNoAnswerLine, [] { return UploadLog(8); }},
    {"Write", &TForm1::Button5Click, EepromWriteNoAnswerLine, WriteLog},
    {"Read", &TForm1::Button4Click, EepromReadNoAnswerLine, ReadLog},
};

void PrintTo(const Unanswered& c, std::ostream* out) { *out << c.name; }

class NoAnswerTest : public WorkerTest, public testing::WithParamInterface<Unanswered> {
 protected:
  NoAnswerTest() {
    InstallResource(FirmwareResourceId, std::vector<std::uint8_t>(1000, 0x5A));  // 8 pages
    device.SetImage(ImageWithCallsign("SQ9XYZ"));
  }

  void Press() { (form.get()->*GetParam().button)(nullptr); }
};

}  // namespace

TEST_P(NoAnswerTest, TheTransferEndsWithOneLineAndALateAnswerCountsForNothing) {
  device.FaultOnPage(3, TDeviceFault::HeldBack);
  ASSERT_TRUE(OpenPort());
  Press();
  const std::vector<std::string> whole = GetParam().log();
  std::vector<std::string> expected(whole.begin(), whole.begin() + 7);  // up to the line for page 3
  expected.push_back(PageLine(GetParam().noAnswerLine, 3));
  ASSERT_TRUE(ServeUntil([&] { return Log() == expected; }));
  EXPECT_EQ(form->ProgressBar1->Position(), 0);

  ASSERT_TRUE(device.SendHeldReply());
  ServeFor(std::chrono::milliseconds(300));
  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(device.Commands().size(), 4u);
  EXPECT_EQ(form->ProgressBar1->Position(), 0);
  EXPECT_EQ(form->Callsign->Text(), "NOCALL");

  Press();
  expected.insert(expected.end(), whole.begin(), whole.end());
  EXPECT_TRUE(ServeUntil([&] { return Log() == expected; }));
}

INSTANTIATE_TEST_SUITE_P(Transfers, NoAnswerTest, testing::ValuesIn(Transfers),
                         [](const testing::TestParamInfo<Unanswered>& info) { return std::string(info.param.name); });

using LateAckTest = WorkerTest;

// The device holds its acknowledgement of page 5 back for 1.5 s and never
// acknowledges page 15; "Write config" is pressed again 0.8 s after the
// first.
TEST_F(LateAckTest, AnAckHeldBackIsNeverCountedByASecondPressAndNoWriteEndsAsSent) {
  device.FaultOnPage(5, TDeviceFault::HeldBack);
  device.FaultOnPage(15, TDeviceFault::MissingReply);
  ASSERT_TRUE(OpenPort());
  form->Button5->Click();
  ASSERT_TRUE(ServeUntil([&] { return LogEndsWith(PageLine(EepromPageSentLine, 5)); }));
  ASSERT_TRUE(device.WaitForCommands(6));
  ServeFor(std::chrono::milliseconds(800));
  form->Button5->Click();
  ASSERT_TRUE(LogEndsWith(EepromWriteRunningLine)) << "the first write ended within 0.8 s";
  ServeFor(std::chrono::milliseconds(700));
  ASSERT_TRUE(device.SendHeldReply());

  // Whether the late ack still came in time or not, the write ends
  // unanswered, at page 15 or at page 5.
  const auto endedUnanswered = [&] {
    return LogEndsWith(PageLine(EepromWriteNoAnswerLine, 15)) || LogEndsWith(PageLine(EepromWriteNoAnswerLine, 5));
  };
  ASSERT_TRUE(ServeUntil(endedUnanswered));
  ServeFor(std::chrono::milliseconds(300));

  const std::vector<std::string> log = Log();
  EXPECT_TRUE(endedUnanswered());
  EXPECT_EQ(std::count(log.begin(), log.end(), SendFinishedLine), 0);
  const std::vector<TDeviceCommand> commands = device.Commands();
  for (std::size_t i = 0; i < commands.size(); ++i) EXPECT_EQ(commands[i].Page, i);
}
