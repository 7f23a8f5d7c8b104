// "Write config" and "Read config" against the simulated device.
#include <ctime>

#include "configuration_codec.h"
#include "hid_link_fixture.h"

namespace {

// Prefixes of the log lines for each page, passed to PageLines with a count and a total.
const std::string Written = "Page written: ";
const std::string WriteError = "Page write error: ";
const std::string Read = "Page read: ";
const std::string ReadError = "Page read error: ";

class HidConfigWrite : public HidLinkTest {
 protected:
  // The write goes through the button, so encoding, open, the page loop and close all run just as
  // on a real click.
  void Write() { form->Button5->Click(); }
};

TEST_F(HidConfigWrite, SendsTheImageInSixtyFourPages) {
  form->Callsign->SetText("SP3XYZ");
  Write();
  // All 64 pages are logged, then the success line. The bar ends at 0 and keeps 64 as its maximum.
  EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines(Written, 64, 64), {"Eeprom write success"}}));
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(form->ProgressBar1->Position(), 0);
  EXPECT_EQ(form->ProgressBar1->Max(), 64);

  // The device receives the window's encoded image byte for byte.
  EXPECT_TRUE(std::equal(std::begin(form->ConfigurationImage), std::end(form->ConfigurationImage),
                         std::begin(device.configuration)));
  // Bytes 2026 to 2028 of the 2048-byte image (64 pages x 32 bytes) hold the end marker.
  EXPECT_EQ(std::memcmp(device.configuration + 2026, "END", 3), 0);
  ASSERT_EQ(device.requests.size(), 64u);
  for (std::size_t p = 0; p < 64; ++p) {
    EXPECT_EQ(device.requests[p][1], 0xFD);
    // Each request names its page, low byte in byte 2 and high byte in byte 3, in order from 0 to
    // 63.
    EXPECT_EQ(device.requests[p][2] | device.requests[p][3] << 8, static_cast<int>(p));
  }
}

TEST_F(HidConfigWrite, StopsAtTheRefusedPageAndClosesTheDevice) {
  device.alter = [](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange& exchange) {
    // Request 9 is the tenth page. A reply naming no command refuses it.
    if (request == 9) exchange.reply[1] = 0x00;
  };
  Write();
  // Nine pages are logged as written. The error line counts from one, so the tenth page appears as
  // 10/64. The bar stays at 9, and no eleventh request is sent.
  EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines(Written, 9, 64), {WriteError + "10/64"}}));
  EXPECT_EQ(form->ProgressBar1->Position(), 9);
  EXPECT_EQ(device.requests.size(), 10u);
  EXPECT_EQ(device.openHandles, 0);
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(HidConfigWrite, NothingIsSentWithoutADevice) {
  device.interfaces.clear();
  Write();
  EXPECT_EQ(Log(), std::vector<std::string>{NotFoundLine});
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(HidConfigWrite, EncoderRefusalOpensNothingButThePcTimeIsTakenFirst) {
  form->Uploadpctime->SetChecked(true);
  form->Rtcyear->SetText("1999");
  form->Callsign->SetText("");
  // With upload of the PC time checked, the clock fields are filled before the encoder runs. The
  // empty callsign then makes the encoder refuse, and nothing is opened, but the year no longer
  // reads 1999.
  Write();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Information);
  EXPECT_EQ(dialogs.boxes[0].Text, "Callsign - too short (ex. NOCALL-4).");
  EXPECT_TRUE(device.openedPaths.empty());
  EXPECT_TRUE(Log().empty());

  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // struct tm counts years from 1900, so the expected text is tm_year + 1900 of the current UTC
  // time.
  EXPECT_EQ(form->Rtcyear->Text(), std::to_string(utc.tm_year + 1900));
}

class HidConfigRead : public HidLinkTest {
 protected:
  // The device holds the image a window with these settings encodes; the
  // test then goes on with a new factory window.
  void StoreEncodedSettings() {
    form->Callsign->SetText("SP3XYZ");
    form->Ptt->SetItemIndex(1);
    filter->Packet2rf_filter_callsign03->SetText("SR3ABC");
    // The encoder returns 1 here. The image it leaves in ConfigurationImage is then copied to the
    // device.
    ASSERT_EQ(EncodeConfigurationImage(form.get()), 1);
    std::memcpy(device.configuration, form->ConfigurationImage, sizeof device.configuration);
    // Both windows are replaced, and the global Form4 is pointed at the new filter window. Any
    // setting seen after the read must therefore have come from the device, not from the window
    // that encoded it.
    NewWindow();
    filter = std::make_unique<TForm4>();
    Form4 = filter.get();
  }
  void ReadConfig() { form->Button4->Click(); }
  void ExpectFactorySettings() {
    EXPECT_EQ(form->Callsign->Text(), "NOCALL");
    EXPECT_EQ(form->Ptt->ItemIndex(), 0);
  }
};

TEST_F(HidConfigRead, ReadsDecodesAndShowsTheVersion) {
  StoreEncodedSettings();
  // Replies naming another page are stored where the page was asked for.
  device.alter = [](std::size_t, const THidReport& request, SimulatedHidDevice::Exchange& exchange) {
    // Every read reply names page 63, yet each page must be stored at the page that was asked for.
    if (request[1] == 0xFC) exchange.reply[2] = 0x3F;
  };
  ReadConfig();
  // After the 64 pages and the success line, the device is opened again for the version query.
  // That gives a second found line and four opened paths.
  EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines(Read, 64, 64), {"Eeprom read success.", FoundLine}}));
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Plain);
  EXPECT_EQ(dialogs.boxes[0].Text, "Firmware version: 1.47");

  EXPECT_TRUE(std::equal(std::begin(ReceivedImage), std::end(ReceivedImage), std::begin(device.configuration)));
  EXPECT_EQ(form->Callsign->Text(), "SP3XYZ");
  EXPECT_EQ(form->Ptt->ItemIndex(), 1);
  EXPECT_EQ(filter->Packet2rf_filter_callsign03->Text(), "SR3ABC");
  // After decoding, ConfigurationImage is left all zero; the bytes that arrived stay in
  // ReceivedImage.
  EXPECT_TRUE(std::all_of(std::begin(form->ConfigurationImage), std::end(form->ConfigurationImage),
                          [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(form->ProgressBar1->Position(), 0);

  std::vector<std::uint8_t> expected(64, 0xFC);
  expected.push_back(0xFB);
  // 64 page reads, then a single version query.
  EXPECT_EQ(Commands(), expected);
  EXPECT_EQ(device.openedPaths.size(), 4u);  // two handles, twice
}

TEST_F(HidConfigRead, AFailedPageEndsWithTheChecksumLineAndNoVersion) {
  // The first, a middle and the last page each fail in turn. StoreEncodedSettings gives every
  // round a fresh window and device image.
  for (const int failing : {0, 9, 63}) {
    SCOPED_TRACE(failing);
    StoreEncodedSettings();
    dialogs.boxes.clear();
    device.requests.clear();
    // Filling ReceivedImage with 0xAA makes the check below show that the failed read zeroed it
    // from the failing page on.
    std::fill(std::begin(ReceivedImage), std::end(ReceivedImage), 0xAA);
    device.alter = [failing](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange& exchange) {
      if (request == static_cast<std::size_t>(failing)) exchange.replyLength = 0;
    };
    ReadConfig();
    // The pages before the failing one are logged as read. Then comes the error line, counting
    // from one, and the checksum line. No version query follows.
    EXPECT_EQ(Log(), Joined({{FoundLine},
                             PageLines(Read, failing, 64),
                             {ReadError + std::to_string(failing + 1) + "/64", ChecksumErrorLine}}));
    EXPECT_EQ(form->ProgressBar1->Position(), failing);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_FALSE(Asked(0xFB));
    EXPECT_TRUE(std::all_of(ReceivedImage + failing * 32, std::end(ReceivedImage), [](std::uint8_t b) { return b == 0; }));
    ExpectFactorySettings();
  }
}

TEST_F(HidConfigRead, AnImageWithoutItsSumOrEndMarkerIsRefused) {
  const std::pair<const char*, std::function<void(std::vector<std::uint8_t>&)>> damages[] = {
      {"good sum, no END",
       [](auto& image) {
         // Byte 2028 is the last byte of the end marker. The sum is recomputed afterwards, so only
         // the marker is wrong.
         image[2028] = 'X';
         StoreImageChecksum(image.data());
       }},
      {"wrong sum", [](auto& image) { image[100] ^= 0x01; }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    form->Memo1->Clear();
    device.requests.clear();
    auto image = ValidConfigurationImage();
    // One byte is changed and the sum restored, so the image differs from the factory settings but
    // is still valid before it is damaged.
    image[14] = 0x5A;
    StoreImageChecksum(image.data());
    damage(image);
    StoreDeviceImage(image);
    ReadConfig();
    EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines(Read, 64, 64), {ChecksumErrorLine}}));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_FALSE(Asked(0xFB));
    ExpectFactorySettings();
  }
}

TEST_F(HidConfigRead, VersionRefusedByTheDecoderStillAsksTheFirmwareVersion) {
  auto image = ValidConfigurationImage();
  // The image carries a version the decoder refuses. Its box names that version, and the firmware
  // version is still asked for and shown as a second box.
  std::memcpy(image.data() + 6, "v1.46", 5);
  StoreImageChecksum(image.data());
  StoreDeviceImage(image);
  ReadConfig();
  EXPECT_EQ(Log(), Joined({{FoundLine},
                           PageLines(Read, 64, 64),
                           {"Eeprom read error. Please reload configuration.", FoundLine}}));
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Information);
  EXPECT_NE(dialogs.boxes[0].Text.find("v1.46"), std::string::npos);
  EXPECT_EQ(dialogs.boxes[1].Text, "Firmware version: 1.47");
  ExpectFactorySettings();
}

TEST_F(HidConfigRead, AFailedVersionQueryShowsNothing) {
  StoreEncodedSettings();
  // Request 64 is the version query that follows pages 0 to 63. With it unanswered no box appears,
  // yet the decoded settings stay.
  StopAnsweringAt(64);
  ReadConfig();
  EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines(Read, 64, 64), {"Eeprom read success.", FoundLine}}));
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(form->Callsign->Text(), "SP3XYZ");
}

TEST_F(HidConfigRead, NoDeviceLeavesTheControlsAsTheyWere) {
  device.interfaces.clear();
  // Even when no device is found, ReceivedImage ends up all zero, while the controls keep their
  // factory values.
  std::fill(std::begin(ReceivedImage), std::end(ReceivedImage), 0xAA);
  ReadConfig();
  EXPECT_EQ(Log(), std::vector<std::string>{NotFoundLine});
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_TRUE(std::all_of(std::begin(ReceivedImage), std::end(ReceivedImage), [](std::uint8_t b) { return b == 0; }));
  ExpectFactorySettings();
}

}  // namespace
