// The transfer buttons on a port that is lost: every press says so again
// and sends nothing; "Upload firmware" leaves its bar as it was.
#include <string>

#include "firmware_resource.h"
#include "link_request.h"
#include "resources.h"
#include "transfer_log_lines.h"
#include "worker_fixture.h"

namespace {

// A label and a pointer to one of the form's click handlers, so that one test body runs once for
// each button.
struct ButtonCase {
  const char* name;
  void (TForm1::*button)(TObject*);
};

const ButtonCase Buttons[] = {
    {"UploadFirmware", &TForm1::Button3Click},
    {"WriteConfig", &TForm1::Button5Click},
    {"ReadConfig", &TForm1::Button4Click},
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

class LostPortButtonTest : public WorkerTest, public testing::WithParamInterface<ButtonCase> {};

}  // namespace

// The read hangs up on page 2, which loses the port. The bar is then set to 5 of 8, so the test
// can show that no press moves it.
TEST_P(LostPortButtonTest, EveryPressSaysThePortIsLostAndSendsNothing) {
  InstallResource(FirmwareResourceId, std::vector<std::uint8_t>(1000, 0x5A));
  device.FaultOnPage(2, TDeviceFault::HangUp);
  ASSERT_TRUE(OpenPort());
  form->Button4->Click();
  ASSERT_TRUE(ServeUntil([&] { return LogEndsWith(SerialPortLostLine); }));
  form->ProgressBar1->SetRange(0, 8);
  form->ProgressBar1->SetPosition(5);
  std::vector<std::string> expected = Log();

  // Each press must add exactly one SerialPortLostLine, including the second press.
  for (int press = 0; press < 2; ++press) {
    (form.get()->*GetParam().button)(nullptr);
    expected.push_back(SerialPortLostLine);
  }
  ServeFor(std::chrono::milliseconds(300));

  EXPECT_EQ(Log(), expected);
  EXPECT_EQ(LinkRequest.load(), NoLinkRequest);
  // The device's command count stays at what the read sent before the port was lost.
  EXPECT_EQ(device.Commands().size(), 3u);
  EXPECT_EQ(form->ProgressBar1->Position(), 5);
  EXPECT_EQ(form->ProgressBar1->Max(), 8);
  ASSERT_TRUE(ClosePort());
  // Closing the lost port adds no log line.
  EXPECT_EQ(Log(), expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LostPortButtonTest, testing::ValuesIn(Buttons),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });
