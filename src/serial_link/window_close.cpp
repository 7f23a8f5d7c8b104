#include "window_close.h"

#include "communication.h"
#include "log_categories.h"
#include "transfer_kinds.h"
#include "window_close_line.h"

namespace {

// The window whose close waits for a transfer; only compared, never used.
const TForm1* waitingWindow = nullptr;

}  // namespace

bool QueryMainWindowClose(TForm1& form) {
  const std::uint8_t busy = BusyLinkTransfer();
  if (busy == ConfigWriteRequest || busy == FirmwareUploadRequest) {
    qCInfo(lcSerial, "window close waits for the %s to finish", TransferKindOf(busy).Name);
    form.Memo1->AddLine(WindowClosesAfterTransferLine);
    waitingWindow = &form;
    return false;
  }
  waitingWindow = nullptr;
  // The worker hands routines to the window: it stops before the window
  // and its message loop go.
  CommThread.reset();
  return true;
}

void CloseWindowIfWaiting(TForm1& form) {
  if (waitingWindow != &form) return;
  waitingWindow = nullptr;
  form.Close();
}
