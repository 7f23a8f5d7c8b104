// A device that is found but does not open: after the found line, one line
// with the cause and what to do, and no page is asked for.
#include <cerrno>

#include "firmware_resource.h"
#include "hid_link_fixture.h"
#include "resources.h"

namespace {

// The expected second log line for both permission causes, EACCES and EPERM. The log is compared
// with it word for word, so any change to this wording in the link code has to be made here as
// well.
const std::string NoPermissionLine =
    "Pelnor Rudi open error: no permission to open /dev/hidraw0. Install the udev rule 70-pelnor-rudi.rules, "
    "then unplug the device and plug it in again. See TROUBLESHOOTING in pelnor_configurator_hid(1).";

// One cause of a failed open: which of the two handle opens fails, the errno it reports, and the
// exact line that cause must add after the found line.
struct TOpenFailure {
  const char* name;
  bool writeOpenFails;
  int errorNumber;
  std::string line;
};

void PrintTo(const TOpenFailure& failure, std::ostream* out) { *out << failure.name; }

class HidOpenFailure : public HidLinkTest, public testing::WithParamInterface<TOpenFailure> {
 protected:
  HidOpenFailure() {
    StoreDeviceImage(ValidConfigurationImage());
    InstallResource(FirmwareResourceId, std::vector<std::uint8_t>(10 * 32, 0x5A));
    // Exactly one open fails in each case. It is the write open when writeOpenFails is set, and
    // otherwise the read open. In the read case the write handle has already opened, so the zero
    // count of open handles below shows that it was closed again.
    device.writeOpenFails = GetParam().writeOpenFails;
    device.readOpenFails = !GetParam().writeOpenFails;
    device.openErrorNumber = GetParam().errorNumber;
  }
  ~HidOpenFailure() override { RemoveResource(FirmwareResourceId); }
};

TEST_P(HidOpenFailure, EachTransferSaysTheCauseAfterTheFoundLineAndSendsNothing) {
  // The same failure is checked for write, read and upgrade in turn. The memo is cleared before
  // each click so the log holds only that click's lines. device.requests is never cleared, so it
  // stays empty only if none of the three clicks sent a page.
  for (TButton* button : {form->Button5, form->Button4, form->Button3}) {
    SCOPED_TRACE(button->Caption());
    form->Memo1->Clear();
    button->Click();
    EXPECT_EQ(Log(), (std::vector<std::string>{FoundLine, GetParam().line}));
    EXPECT_TRUE(device.requests.empty());
    EXPECT_EQ(device.openHandles, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
    // A failed open leaves the window as it was: the bar stays at 0, the upgrade button is enabled
    // and the callsign keeps its factory value.
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    EXPECT_TRUE(form->Button3->Enabled());
    EXPECT_EQ(form->Callsign->Text(), "NOCALL");
  }
}

// The name lambda turns each case's name field into the test's name, so a single cause can be
// picked out with a filter.
INSTANTIATE_TEST_SUITE_P(
    Causes, HidOpenFailure,
    testing::Values(TOpenFailure{"WriteHandleRefused", true, EACCES, NoPermissionLine},
                    TOpenFailure{"ReadHandleNotPermitted", false, EPERM, NoPermissionLine},
                    TOpenFailure{"NodeGone", true, ENODEV,
                                 "Pelnor Rudi open error: /dev/hidraw0: No such device. Unplug the device and plug "
                                 "it in again. See TROUBLESHOOTING in pelnor_configurator_hid(1)."}),
    [](const testing::TestParamInfo<TOpenFailure>& info) { return info.param.name; });

}  // namespace
