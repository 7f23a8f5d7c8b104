/*
 * Keeps two flags shared by the close query and TWriteRunning: whether a write runs, and whether a
 * close was refused during it. WindowClosed and TWindowCloseWatch run pending messages without
 * user input, so a close request arrives between pages.
 */
#include "window_close.h"

#include "Unit1.h"
#include "application.h"
#include "control.h"
#include "window_close_line.h"

namespace {

bool writeRunning = false;
bool closeAsked = false;

}  // namespace

bool WindowClosed(TForm& form) {
  Application->ProcessMessagesWithoutInput();
  return form.Closed();
}

void TWindowCloseWatch::Look() {
  const auto now = std::chrono::steady_clock::now();
  // At most one pass per DeferredPaintMilliseconds since the last.
  if (now - lastLook_ < std::chrono::milliseconds(DeferredPaintMilliseconds)) return;
  lastLook_ = now;
  Application->ProcessMessagesWithoutInput();
}

bool TWindowCloseWatch::Closed() {
  Look();
  return form_.Closed();
}

bool MainWindowMayClose(TForm1& form) {
  if (!writeRunning) return true;
  if (!closeAsked) form.Memo1->AddLine(WindowClosesAfterTransferLine);
  closeAsked = true;
  return false;
}

TWriteRunning::TWriteRunning(TForm1& form) : form_(form) {
  writeRunning = true;
  closeAsked = false;
}

TWriteRunning::~TWriteRunning() {
  Application->ProcessMessagesWithoutInput();
  writeRunning = false;
  // Carries out the close that MainWindowMayClose refused while the write ran.
  if (closeAsked) form_.Close();
}
