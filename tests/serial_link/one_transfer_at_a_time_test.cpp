// One transfer at a time on a port: a transfer button pressed while a
// transfer runs sends nothing and says which transfer runs; the running one
// goes on to its end, and the port then takes a new one.
#include <string>
#include <tuple>
#include <utility>

#include "firmware_resource.h"
#include "resources.h"
#include "transfer_log_lines.h"
#include "worker_fixture.h"

namespace {

struct Transfer {
  const char* name;
  void (TForm1::*button)(TObject*);
  std::uint8_t command;
  std::uint16_t lastPage;
  const char* runningLine;
  std::vector<std::string> (*log)();
};

// The upload is of 8 pages and the page past them.
const Transfer Transfers[] = {
    {"Upload", &TForm1::Button3Click, 0x40, 8, FirmwareUploadRunningLine, [] { return UploadLog(8); }},
    {"Write", &TForm1::Button5Click, 0x80, 15, EepromWriteRunningLine, WriteLog},
    {"Read", &TForm1::Button4Click, 0x90, 15, EepromReadRunningLine, ReadLog},
};

using Wire = std::vector<std::pair<int, int>>;

Wire WireOf(const TSimulatedSerialDevice& device) {
  Wire wire;
  for (const TDeviceCommand& command : device.Commands()) wire.emplace_back(command.Code, command.Page);
  return wire;
}

void AddTransfer(Wire& wire, const Transfer& transfer) {
  for (int page = 0; page <= transfer.lastPage; ++page) wire.emplace_back(transfer.command, page);
}

class OneTransferTest : public WorkerTest, public testing::WithParamInterface<std::tuple<Transfer, Transfer>> {
 protected:
  OneTransferTest() {
    InstallResource(FirmwareResourceId, std::vector<std::uint8_t>(1000, 0x5A));
    device.SetImage(ImageWithCallsign("SQ9XYZ"));
  }

  void Press(const Transfer& transfer) { (form.get()->*transfer.button)(nullptr); }
};

}  // namespace

TEST_P(OneTransferTest, APressDuringATransferSendsNothingAndSaysWhichTransferRuns) {
  const auto& [running, pressed] = GetParam();
  device.FaultOnPage(3, TDeviceFault::HeldBack);
  ASSERT_TRUE(OpenPort());
  Press(running);
  const std::vector<std::string> whole = running.log();
  std::vector<std::string> expected(whole.begin(), whole.begin() + 7);  // up to the line for page 3
  ASSERT_TRUE(ServeUntil([&] { return Log() == expected; }));
  ASSERT_TRUE(device.WaitForCommands(4));
  const int position = form->ProgressBar1->Position();

  Press(pressed);
  Press(pressed);
  ServeFor(std::chrono::milliseconds(200));

  expected.insert(expected.end(), 2, running.runningLine);
  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(form->ProgressBar1->Position(), position);
  EXPECT_EQ(device.Commands().size(), 4u);

  ASSERT_TRUE(device.SendHeldReply());
  expected.insert(expected.end(), whole.begin() + 7, whole.end());
  ASSERT_TRUE(ServeUntil([&] { return Log() == expected; }));

  // Once it has ended, the port takes the transfer pressed.
  Press(pressed);
  const std::vector<std::string> next = pressed.log();
  expected.insert(expected.end(), next.begin(), next.end());
  ASSERT_TRUE(ServeUntil([&] { return Log() == expected; }));
  Wire wire;
  AddTransfer(wire, running);
  AddTransfer(wire, pressed);
  EXPECT_EQ(WireOf(device), wire);
}

INSTANTIATE_TEST_SUITE_P(Transfers, OneTransferTest,
                         testing::Combine(testing::ValuesIn(Transfers), testing::ValuesIn(Transfers)),
                         [](const testing::TestParamInfo<OneTransferTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) + "Then" + std::get<1>(info.param).name;
                         });
