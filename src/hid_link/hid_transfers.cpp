/*
 * Carries out the three page-by-page device transfers: the configuration write, the configuration
 * read and the firmware upgrade. Each loop sends one page request per page, logs a "prefix
 * n/total" line in Memo1, steps the progress bar, and stops at the first failed page with an error
 * line. Both writes hold a TWriteRunning for their whole loop, so a window close waits until they
 * end, while the read only watches for the close and returns early. The configuration transfers
 * need their caller to open and close the device; UpgradeFirmware opens and closes it itself.
 */
#include "hid_transfers.h"

#include <algorithm>
#include <string>

#include "Unit1.h"
#include "application.h"
#include "configuration_layout.h"
#include "hid_device.h"
#include "hid_messages.h"
#include "hid_reports.h"
#include "image_fields.h"
#include "log_categories.h"
#include "window_close.h"

namespace {

// The image is transferred in whole pages only: the count is the quotient of the two sizes.
constexpr int ConfigurationPageCount = ConfigurationImageSize / HidPageSize;

// Page indices run from 0 but are shown from 1: prefix "Page read: ", index 0 and count 64 give
// "Page read: 1/64".
std::string PageLine(const char* prefix, std::uint32_t pageIndex, std::uint32_t pageCount) {
  return prefix + std::to_string(pageIndex + 1) + "/" + std::to_string(pageCount);
}

// The range is one step per page, so each StepProgress call advances the bar by one page.
void StartProgress(TForm1& form, int pageCount) {
  form.ProgressBar1->SetPosition(0);
  form.ProgressBar1->SetRange(0, pageCount);
}

void StepProgress(TForm1& form) { form.ProgressBar1->SetPosition(form.ProgressBar1->Position() + 1); }

void EnableConnectionButtons(TForm1& form, bool enabled) {
  for (TButton* button : {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5}) {
    button->SetEnabled(enabled);
  }
}

void LogReadStoppedByClose(int pageIndex) {
  qCInfo(lcHid) << "configuration read stopped before page" << pageIndex + 1 << "of" << ConfigurationPageCount
                << "- the window was closed";
}

}  // namespace

void WriteConfigurationPages(TForm1& form) {
  StartProgress(form, ConfigurationPageCount);
  // Declared before the loop, so its destructor runs on every return, the error return included,
  // and carries out a close refused meanwhile.
  const TWriteRunning running(form);
  TWindowCloseWatch closeWatch(form);
  for (int p = 0; p < ConfigurationPageCount; ++p) {
    // Lets messages run at most once per tick; the write loop never ends early on a close.
    closeWatch.Look();
    if (!WriteConfigurationPage(form.ConfigurationImage + p * HidPageSize, static_cast<std::uint16_t>(p))) {
      form.Memo1->AddLine(PageLine(PageWriteErrorPrefix, p, ConfigurationPageCount));
      return;
    }
    form.Memo1->AddLine(PageLine(PageWrittenPrefix, p, ConfigurationPageCount));
    StepProgress(form);
  }
  form.Memo1->AddLine(EepromWriteSuccessLine);
  form.ProgressBar1->SetPosition(0);
}

void ReadConfigurationPages(TForm1& form) {
  StartProgress(form, ConfigurationPageCount);
  TWindowCloseWatch closeWatch(form);
  for (int p = 0; p < ConfigurationPageCount; ++p) {
    // A closed window ends the read with only a diagnostic log line; Button4Click then sees the
    // window closed and decodes nothing.
    if (closeWatch.Closed()) {
      LogReadStoppedByClose(p);
      return;
    }
    if (!ReadConfigurationPage(ReceivedImage + p * HidPageSize, static_cast<std::uint16_t>(p))) {
      form.Memo1->AddLine(PageLine(PageReadErrorPrefix, p, ConfigurationPageCount));
      return;
    }
    form.Memo1->AddLine(PageLine(PageReadPrefix, p, ConfigurationPageCount));
    StepProgress(form);
  }
  form.ProgressBar1->SetPosition(0);
}

bool ReceivedImageValid() {
  return GetU32(ReceivedImage, Layout::Checksum) == ImageChecksum(ReceivedImage) && HasImageEndMarker(ReceivedImage);
}

void UpgradeFirmware(TForm1& form) {
  if (!OpenHidDevice(form)) return;
  const auto image = LoadFirmwareResource();
  if (!image) {
    CloseHidDevice();
    return;
  }
  TFirmwareBuffer& buffer = form.FirmwareBuffer;
  // The last page is padded with zeros, whatever an earlier image left.
  std::fill(std::copy(image->begin(), image->end(), buffer.Bytes), std::end(buffer.Bytes), 0);
  buffer.ByteCount = static_cast<std::uint32_t>(image->size());
  // Rounds up: an image one byte longer than a page needs 2 pages.
  buffer.PageCount = static_cast<std::uint32_t>((image->size() + HidPageSize - 1) / HidPageSize);
  const std::uint32_t pageCount = buffer.PageCount;

  StartProgress(form, static_cast<int>(pageCount));
  const TWriteRunning running(form);
  // The buttons are disabled because ProcessMessages below also runs the user's input, and a click
  // could otherwise start another operation mid-upgrade.
  EnableConnectionButtons(form, false);
  for (std::uint32_t i = 0; i < pageCount; ++i) {
    Application->ProcessMessages();
    if (!WriteFirmwarePage(buffer.Bytes + i * HidPageSize, static_cast<std::uint16_t>(i))) {
      form.Memo1->AddLine(PageLine(PageWriteErrorPrefix, i, pageCount));
      EnableConnectionButtons(form, true);
      CloseHidDevice();
      return;
    }
    form.Memo1->AddLine(PageLine(PageWrittenPrefix, i, pageCount));
    StepProgress(form);
  }
  EnableConnectionButtons(form, true);
  form.Memo1->AddLine(FirmwareUpgradeSuccessLine);
  form.ProgressBar1->SetPosition(0);
  CloseHidDevice();
}
