// "Upload firmware" against the simulated device, with test firmware images.
#include <QTimer>
#include <QWidget>

#include "firmware_resource.h"
#include "hid_link_fixture.h"
#include "resources.h"

namespace {

const std::string Written = "Page written: ";
const std::string WriteError = "Page write error: ";

std::vector<std::uint8_t> TestFirmware(std::size_t size) {
  std::vector<std::uint8_t> image(size);
  // Each byte depends on its position (i x 7 + i / 251 + 1). A page sent at the wrong offset, or a
  // page dropped, would therefore show in the device's copy.
  for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i * 7 + i / 251 + 1);
  return image;
}

class HidUpgrade : public HidLinkTest {
 protected:
  ~HidUpgrade() override { RemoveResource(FirmwareResourceId); }

  void Upgrade() { form->Button3->Click(); }

  std::vector<TButton*> ConnectionButtons() const {
    return {form->Button1, form->Button2, form->Button3, form->Button4, form->Button5};
  }
  bool AllConnectionButtons(bool enabled) const {
    const auto buttons = ConnectionButtons();
    return std::all_of(buttons.begin(), buttons.end(), [&](TButton* b) { return b->Enabled() == enabled; });
  }
};

TEST_F(HidUpgrade, SendsTheImageInPagesOf32BytesPaddedWithZeros) {
  // 32 bytes fill exactly one page. 33 bytes need a second page holding one byte and 31 zeros.
  // 245760 bytes (7680 pages) is the largest size accepted; 245761 is refused further down.
  for (const std::size_t size : {32u, 33u, 1000u, 200704u, 245760u}) {
    SCOPED_TRACE(size);
    form->Memo1->Clear();
    device.requests.clear();
    device.firmware.clear();
    // The buffer is filled with 0xEE first, so bytes left over past the image would show up as
    // non-zero padding on the device.
    std::fill(std::begin(form->FirmwareBuffer.Bytes), std::end(form->FirmwareBuffer.Bytes), 0xEE);
    const auto image = TestFirmware(size);
    InstallResource(FirmwareResourceId, image);
    // Pages are rounded up: 33 bytes give (33 + 31) / 32 = 2.
    const int pages = static_cast<int>((size + 31) / 32);

    Upgrade();
    EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines(Written, pages, pages), {"Firmware upgrade success"}}));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    EXPECT_EQ(form->ProgressBar1->Max(), pages);
    EXPECT_EQ(form->FirmwareBuffer.ByteCount, size);
    EXPECT_EQ(form->FirmwareBuffer.PageCount, static_cast<std::uint32_t>(pages));

    ASSERT_EQ(device.requests.size(), static_cast<std::size_t>(pages));
    for (int i = 0; i < pages; ++i) {
      ASSERT_EQ(device.requests[i][1], 0xFE);
      ASSERT_EQ(device.requests[i][2] | device.requests[i][3] << 8, i);
    }
    ASSERT_EQ(device.firmware.size(), static_cast<std::size_t>(pages) * 32);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), device.firmware.begin()));
    // Every byte after the image, up to the end of its last page, must be zero.
    EXPECT_TRUE(std::all_of(device.firmware.begin() + static_cast<std::ptrdiff_t>(size), device.firmware.end(),
                            [](std::uint8_t b) { return b == 0; }));
  }
}

TEST_F(HidUpgrade, ButtonsAreDisabledAndMessagesRunBeforeEachPage) {
  InstallResource(FirmwareResourceId, TestFirmware(10 * 32));
  form->Show();
  std::vector<bool> disabledAtPage;
  std::vector<std::size_t> messagesRunAfter;
  std::vector<bool> shownAfterClose;
  device.alter = [&](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange&) {
    // Runs while each page is taken, and records whether every connection button is disabled at
    // that moment.
    disabledAtPage.push_back(AllConnectionButtons(false));
    // Runs with the pending messages before the next page.
    QTimer::singleShot(0, form->Widget(), [&] { messagesRunAfter.push_back(device.requests.size()); });
    if (request == 3) {
      // At the fourth request, a click on the disabled read button must start nothing, and a close
      // must leave the window shown until the upgrade ends.
      form->Button4->Click();  // disabled: no read starts
      form->Close();  // waits for the end of the upgrade
      shownAfterClose.push_back(form->Widget()->isVisible());
    }
  };
  Upgrade();
  // Ten pages, and one check per page, all with the buttons disabled.
  EXPECT_EQ(disabledAtPage, std::vector<bool>(10, true));
  // Before each page, and once more at the end, where the user's input is dropped.
  EXPECT_EQ(messagesRunAfter, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(shownAfterClose, std::vector<bool>{true});
  EXPECT_FALSE(Asked(0xFC));
  EXPECT_TRUE(AllConnectionButtons(true));
  // Buttons 1 and 2 end up enabled but hidden.
  EXPECT_FALSE(form->Button1->Visible());
  EXPECT_FALSE(form->Button2->Visible());
  EXPECT_EQ(Log().back(), "Firmware upgrade success");
  // The close asked for during the upgrade takes effect once the upgrade has ended.
  EXPECT_FALSE(form->Widget()->isVisible());
}

TEST_F(HidUpgrade, AFailedPageEnablesTheButtonsAndClosesTheDevice) {
  InstallResource(FirmwareResourceId, TestFirmware(100 * 32));
  device.alter = [](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange& exchange) {
    // The reply to the third page is lost.
    if (request == 2) exchange.replyLength = 0;
  };
  Upgrade();
  // Two pages are logged, then the error at 3/100. The bar stays at 2.
  EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines(Written, 2, 100), {WriteError + "3/100"}}));
  EXPECT_EQ(form->ProgressBar1->Position(), 2);
  EXPECT_TRUE(AllConnectionButtons(true));
  EXPECT_EQ(device.openHandles, 0);
  // After a failed page, the window may be closed again.
  EXPECT_TRUE(form->CanClose());
}

TEST_F(HidUpgrade, AMissingOrOversizedImageSendsNothing) {
  struct Case {
    const char* box;
    std::size_t size;
    bool installed, loadable;
  };
  // Three refusals: no resource at all, a resource that is found but cannot be loaded, and an
  // image one byte over the largest size.
  const Case cases[] = {
      {"Firmware resource not found (FindResource).", 0, false, true},
      {"Firmware resource not found (LoadResource).", 320, true, false},
      {"Firmware file too long.", 245761, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    form->Memo1->Clear();
    dialogs.boxes.clear();
    RemoveResource(FirmwareResourceId);
    // With loadable false, the resource is installed so that it is found but fails to load.
    if (c.installed) InstallResource(FirmwareResourceId, TestFirmware(c.size), c.loadable);
    Upgrade();
    // The device is found and then closed again before the image is refused, so the log holds just
    // the found line and no request is sent.
    EXPECT_EQ(Log(), std::vector<std::string>{FoundLine});
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Information);
    EXPECT_EQ(dialogs.boxes[0].Text, c.box);
    EXPECT_TRUE(device.requests.empty());
    EXPECT_EQ(device.openHandles, 0);
    EXPECT_TRUE(AllConnectionButtons(true));
  }
}

TEST_F(HidUpgrade, WithoutADeviceTheImageIsNotLookedAt) {
  device.interfaces.clear();
  // With no device found, the firmware resource is never looked up, so no box appears even though
  // none is installed.
  Upgrade();
  EXPECT_EQ(Log(), std::vector<std::string>{NotFoundLine});
  EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
