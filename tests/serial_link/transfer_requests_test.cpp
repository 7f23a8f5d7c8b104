// The three transfer buttons with a port open whose worker has not taken
// the request yet: what each posts in LinkRequest, the copy of the pages
// the request carries, and the refusals that post nothing.
#include "calendar_time.h"
#include "configuration_codec.h"
#include "firmware_resource.h"
#include "link_request.h"
#include "resources.h"
#include "serial_link_fixture.h"
#include "transfer_log_lines.h"

namespace {

// Bytes are seed + 7·i + i/251, wrapped to 8 bits; 7·i alone repeats every 256 bytes, and the
// i/251 term breaks that: byte 256 is seed + 1, not seed, so pages two apart differ.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
  return bytes;
}

std::vector<std::uint8_t> ImageOf(const TForm1& form) {
  // Copies the form's fixed-size image into a vector for comparison.
  return {std::begin(form.ConfigurationImage), std::end(form.ConfigurationImage)};
}

void ExpectCounters(const TPageCounters& counters, std::uint32_t last, std::uint32_t current) {
  EXPECT_EQ(counters.LastPageIndex, last);
  EXPECT_EQ(counters.CurrentPage, current);
}

class TransferRequestTest : public SerialLinkTest {
 protected:
  // Marks the link open with no worker, so presses post requests that stay posted until
  // TakeLinkRequest.
  TransferRequestTest() { OpenLinkRequests(); }
};

}  // namespace

TEST_F(TransferRequestTest, ReadConfigPostsAReadOfPages0To15) {
  form->Button4->Click();

  // Last index 15 and current page 0 set up a read of 16 pages from the start.
  ExpectCounters(form->ConfigReadCounters, 15, 0);
  EXPECT_EQ(LinkRequest.load(), ConfigReadRequest);
  const TLinkTransfer taken = TakeLinkRequest();
  EXPECT_EQ(taken.Code, ConfigReadRequest);
  ExpectCounters(taken.Counters, 15, 0);
  EXPECT_TRUE(taken.Pages.empty());
  // Taking empties the slot, so a second take finds no request.
  EXPECT_EQ(LinkRequest.load(), NoLinkRequest);
  EXPECT_EQ(TakeLinkRequest().Code, NoLinkRequest);
}

TEST_F(TransferRequestTest, WriteConfigPostsTheEncodedImage) {
  form->Button5->Click();

  // On failure, prints the first box so the refusal is visible.
  ASSERT_TRUE(dialogs.boxes.empty()) << BoxTexts().front();
  ExpectCounters(form->ConfigWriteCounters, 15, 0);
  const TLinkTransfer taken = TakeLinkRequest();
  EXPECT_EQ(taken.Code, ConfigWriteRequest);
  ExpectCounters(taken.Counters, 15, 0);
  // The posted pages are the image as encoded when the button was pressed.
  EXPECT_EQ(taken.Pages, ImageOf(*form));
}

TEST_F(TransferRequestTest, WriteConfigStampsTheRtcFieldsOnlyWhenAsked) {
  SetCalendarClock([] { return std::int64_t{1767225600}; });  // 2026-01-01 00:00 UTC
  form->Uploadpctime->SetChecked(false);
  form->Rtcyear->SetText("2031");
  form->Button5->Click();
  // Unchecked, the typed year survives the write.
  EXPECT_EQ(form->Rtcyear->Text(), "2031");

  form->Uploadpctime->SetChecked(true);
  form->Button5->Click();
  // Checked, the year is overwritten from the clock.
  EXPECT_EQ(form->Rtcyear->Text(), "2026");
  SetCalendarClock({});
}

TEST_F(TransferRequestTest, WriteConfigWithAnInvalidSettingChangesNothing) {
  const struct {
    const char* callsign;
    const char* message;
  } refused[] = {
      {"", "Callsign - too short (ex. NOCALL-4)."},
      {"SQ9Z\t7", "Callsign - forbidden characters."},  // two spreadsheet cells
  };
  for (const auto& r : refused) {
    // Arbitrary counters; if they are unchanged after the press, the refusal touched nothing.
    form->ConfigWriteCounters = {7, 3};
    form->Callsign->SetText(r.callsign);
    dialogs.boxes.clear();

    form->Button5->Click();

    // Exactly one box, carrying that setting's message.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{r.message});
    ExpectCounters(form->ConfigWriteCounters, 7, 3);
    EXPECT_EQ(LinkRequest.load(), NoLinkRequest);
  }
}

TEST_F(TransferRequestTest, AFailedWriteConfigCannotChangeThePagesOfAPostedOne) {
  form->Button5->Click();
  const std::vector<std::uint8_t> encoded = ImageOf(*form);
  form->Callsign->SetText("");
  form->Button5->Click();
  // The refused press still leaves the form's image changed, so the posted request must hold its
  // own copy.
  ASSERT_NE(ImageOf(*form), encoded);

  const TLinkTransfer taken = TakeLinkRequest();
  EXPECT_EQ(taken.Code, ConfigWriteRequest);
  EXPECT_EQ(taken.Pages, encoded);
}

TEST_F(TransferRequestTest, APressWhileARequestWaitsToBeTakenPostsNothingAndSaysWhatRuns) {
  InstallResource(FirmwareResourceId, Pattern(300, 1));
  form->Button4->Click();
  // Progress and page values that a refused press must leave as they are.
  form->ProgressBar1->SetRange(0, 5);
  form->ProgressBar1->SetPosition(4);
  form->FirmwareBuffer.CurrentPage = 7;

  form->Button3->Click();
  form->Button5->Click();
  form->Button4->Click();

  // Each of the three presses is refused with the same line naming the waiting read, whatever
  // transfer its own button starts.
  EXPECT_EQ(form->Memo1->Lines(), std::vector<std::string>(3, EepromReadRunningLine));
  EXPECT_EQ(form->ProgressBar1->Position(), 4);
  EXPECT_EQ(form->FirmwareBuffer.CurrentPage, 7u);
  EXPECT_EQ(TakeLinkRequest().Code, ConfigReadRequest);
  EXPECT_EQ(TakeLinkRequest().Code, NoLinkRequest);

  // Still running once taken; the port takes a new transfer when it ends.
  form->Button5->Click();
  EXPECT_EQ(form->Memo1->Lines(), std::vector<std::string>(4, EepromReadRunningLine));
  EndLinkTransfer();
  form->Button3->Click();
  // The accepted upload adds no memo line.
  EXPECT_EQ(form->Memo1->LineCount(), 4);
  EXPECT_EQ(TakeLinkRequest().Code, FirmwareUploadRequest);
}

namespace {

struct FirmwareCase {
  const char* name;
  std::size_t size;
  std::uint32_t pages;
};

// 1 and 128 bytes fit one page, 129 need 2, 200704 are exactly 1568 pages, and the buffer's full
// size rounds to 1920.
const FirmwareCase AcceptedFirmware[] = {
    {"one byte", 1, 1},
    {"one full page", 128, 1},
    {"one byte into the second page", 129, 2},
    {"the current image", 200704, 1568},
    {"the largest image", FirmwareBufferSize, 1920},
};

}  // namespace

TEST_F(TransferRequestTest, UploadFirmwareCopiesTheImageCountsItsPagesAndPostsACopy) {
  for (const FirmwareCase& c : AcceptedFirmware) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> image = Pattern(c.size, 3);
    InstallResource(FirmwareResourceId, image);
    // Stale values that the press must reset.
    form->FirmwareBuffer.CurrentPage = 99;
    form->ProgressBar1->SetRange(0, 5);
    form->ProgressBar1->SetPosition(4);

    form->Button3->Click();

    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), form->FirmwareBuffer.Bytes));
    EXPECT_EQ(form->FirmwareBuffer.ByteCount, c.size);
    EXPECT_EQ(form->FirmwareBuffer.PageCount, c.pages);
    EXPECT_EQ(form->FirmwareBuffer.CurrentPage, 0u);
    EXPECT_EQ(form->ProgressBar1->Min(), 0);
    EXPECT_EQ(form->ProgressBar1->Max(), static_cast<int>(c.pages));
    EXPECT_EQ(form->ProgressBar1->Position(), 0);

    const TLinkTransfer taken = TakeLinkRequest();
    EXPECT_EQ(taken.Code, FirmwareUploadRequest);
    // For the upload the last counter equals the page count, e.g. 1568 for 200704 bytes, while the
    // configuration requests give 15 for their 16 pages.
    ExpectCounters(taken.Counters, c.pages, 0);
    EXPECT_EQ(taken.Pages, image);
    // Ends the transfer so the next iteration is not refused as already running.
    EndLinkTransfer();
  }
}

namespace {

struct RefusedFirmware {
  const char* name;
  std::function<void()> install;
  const char* message;
};

// Missing, unloadable, and one byte over the buffer: each is refused with its own box.
const RefusedFirmware RefusedFirmwareCases[] = {
    {"no resource", [] {}, "Firmware resource not found (FindResource)."},
    {"not loadable", [] { InstallResource(FirmwareResourceId, Pattern(256, 5), false); },
     "Firmware resource not found (LoadResource)."},
    {"one byte too long", [] { InstallResource(FirmwareResourceId, Pattern(FirmwareBufferSize + 1, 5)); },
     "Firmware file too long."},
};

}  // namespace

TEST_F(TransferRequestTest, UploadFirmwareWithoutAUsableImageShowsWhyAndPostsNothing) {
  // A good upload of 1000 bytes, 8 pages, fills the buffer first; taking its request leaves the
  // slot free for the refused presses.
  InstallResource(FirmwareResourceId, Pattern(1000, 8));
  form->Button3->Click();
  TakeLinkRequest();
  const std::vector<std::uint8_t> before(std::begin(form->FirmwareBuffer.Bytes), std::end(form->FirmwareBuffer.Bytes));
  form->FirmwareBuffer.CurrentPage = 5;

  for (const RefusedFirmware& c : RefusedFirmwareCases) {
    SCOPED_TRACE(c.name);
    dialogs.boxes.clear();
    // Each case starts from no resource, and "no resource" installs nothing.
    RemoveResource(FirmwareResourceId);
    c.install();

    form->Button3->Click();

    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(LinkRequest.load(), NoLinkRequest);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), form->FirmwareBuffer.Bytes));
    EXPECT_EQ(form->FirmwareBuffer.ByteCount, 1000u);
    EXPECT_EQ(form->FirmwareBuffer.PageCount, 8u);
    EXPECT_EQ(form->FirmwareBuffer.CurrentPage, 5u);
  }
}
