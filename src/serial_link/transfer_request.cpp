/*
 * Posts a link transfer request and reports whether it was posted; when it was not, it writes one
 * line to the serial log and one to the window's log box, naming the reason.
 */
#include "transfer_request.h"

#include <utility>

#include "log_categories.h"
#include "transfer_kinds.h"
#include "transfer_log_lines.h"

bool PostTransferRequest(TForm1& form, TLinkTransfer transfer) {
  // The code is read here because transfer is moved into PostLinkRequest on the next line.
  const unsigned code = transfer.Code;
  const TPostOutcome outcome = PostLinkRequest(std::move(transfer));
  switch (outcome.Result) {
    case TPostResult::Posted:
      return true;
    case TPostResult::NoPort:
      qCInfo(lcSerial, "request %u not posted: no port is open", code);
      form.Memo1->AddLine(NoPortOpenLine);
      return false;
    case TPostResult::PortLost:
      qCInfo(lcSerial, "request %u not posted: the port is lost", code);
      form.Memo1->AddLine(SerialPortLostLine);
      return false;
    case TPostResult::Busy: {
      // Outcome.Running names the transfer already under way; its kind supplies both the name
      // logged and the line shown.
      const TTransferKind& running = TransferKindOf(outcome.Running);
      qCInfo(lcSerial, "request %u not posted: a %s runs", code, running.Name);
      form.Memo1->AddLine(running.RunningLine);
      return false;
    }
  }
  // Reached only for a result that none of the cases names; it counts as nothing posted.
  return false;
}
