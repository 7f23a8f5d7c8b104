/*
 * Runs the serial worker's loop, which on each pass reads and parses the port, ends a transfer
 * whose page has gone unanswered too long, and starts any transfer a button has posted. The
 * parser's callbacks move the running transfer on by one page per acknowledgement or received
 * page, and each callback sends the next page itself. Each way a transfer ends (finished,
 * unanswered, unsent, port lost or stopped at close) calls EndTransfer. EndTransfer clears
 * transfer_, the reply watch and the busy state in link_request. Log lines go to the
 * user-interface thread through Queue, and the worker waits on that thread through Synchronize.
 */
#include "communication.h"

#include <memory>
#include <string>
#include <utility>

#include "configuration_codec.h"
#include "image_fields.h"
#include "link_senders.h"
#include "log_categories.h"
#include "read_port.h"
#include "transfer_kinds.h"
#include "transfer_log_lines.h"
#include "window_close.h"

TThreadPtr<TCommThread> CommThread;

namespace {

void DropAck(std::uint8_t code, const char* transfer) {
  qCInfo(lcSerial, "acknowledgement 0x%02X dropped: no %s is running", code, transfer);
}

// However the worker's loop ends, an exception from a hand-over included:
// no request is taken any more, and the port is closed.
void CloseAtEnd(TComHandle port) {
  CloseLinkRequests();
  CloseComPort(port);
  qCInfo(lcSerial, "worker ended; port closed");
}

}  // namespace

TCommThread::TCommThread(TForm1& form, TComHandle port) : form_(form), port_(port) { OpenLinkRequests(); }

void TCommThread::Execute() {
  // The unique_ptr serves only as a scope guard. Its deleter CloseAtEnd runs with port_ when
  // Execute leaves, whether it returns normally or throws.
  const std::unique_ptr<TComPort, void (*)(TComHandle)> closer(port_, CloseAtEnd);
  while (!Terminated()) {
    const TPortRead read = ReadPort(port_, receiver_, ReceivedImage, *this);
    NotePortReadable(read.Ok);
    // A full read may have left the answer in the port.
    if (read.Count < ReadPortLength && replyWatch_.Overdue()) EndUnanswered();
    StartTransfer(TakeLinkRequest());
  }
  StopUnfinishedTransfer();
}

void TCommThread::EndTransfer(std::string_view line) {
  // This is read before transfer_ is cleared, because Runs reads transfer_.Code.
  const bool upload = Runs(FirmwareUploadRequest);
  transfer_ = {};
  replyWatch_.Answered();
  EndLinkTransfer();
  if (!line.empty()) LogLine(line);
  if (upload) ShowUploadProgress(0);
  Queue([&form = form_] { CloseWindowIfWaiting(form); });
}

void TCommThread::StopUnfinishedTransfer() {
  if (Runs(NoLinkRequest)) return;
  const TTransferKind& kind = TransferKindOf(transfer_.Code);
  qCInfo(lcSerial, "%s stopped by Close port at page %u", kind.Name, transfer_.Counters.CurrentPage);
  EndTransfer(kind.StoppedLine);
}

void TCommThread::EndUnanswered() {
  const TTransferKind& kind = TransferKindOf(transfer_.Code);
  const std::uint32_t page = transfer_.Counters.CurrentPage;
  // Example: a configuration write left unanswered at page 5 logs "configuration page", page 5 and
  // the NoAnswerWait seconds. The log box then gets EepromWriteNoAnswerLine with [5].
  qCInfo(lcSerial, "no answer to the %s for page %u within %lld s; the %s ends", kind.Command, page,
         static_cast<long long>(NoAnswerWait.count()), kind.Name);
  EndTransfer(PageLine(kind.NoAnswerLine, page));
}

void TCommThread::NotePortReadable(bool readable) {
  // Only changes are logged, so a port that stays unreadable produces one line rather than one per
  // pass.
  if (readable == portReadable_) return;
  portReadable_ = readable;
  if (readable) {
    qCInfo(lcSerial, "the port reads again");
    return;
  }
  qCInfo(lcSerial, "the port no longer reads (device unplugged or line hung up)");
  ReportPortLost();
  // The lost line is already in the log box from ReportPortLost, so EndTransfer is called here
  // without a line.
  if (Runs(NoLinkRequest)) return;
  qCInfo(lcSerial, "%s ended at page %u: the port is lost", TransferKindOf(transfer_.Code).Name,
         transfer_.Counters.CurrentPage);
  EndTransfer();
}

void TCommThread::ReportPortLost() {
  // This runs once per worker. A port that reads again and then fails again does not repeat the
  // line, and MarkLinkLost keeps refusing posts until the port is opened again.
  if (portLostReported_) return;
  portLostReported_ = true;
  MarkLinkLost();
  LogLine(SerialPortLostLine);
}

void TCommThread::StartTransfer(TLinkTransfer request) {
  if (request.Code == NoLinkRequest) return;
  transfer_ = std::move(request);
  qCInfo(lcSerial, "%s started: pages 0 to %u", TransferKindOf(transfer_.Code).Name, transfer_.Counters.LastPageIndex);
  const std::uint32_t page = transfer_.Counters.CurrentPage;
  switch (transfer_.Code) {
    case FirmwareUploadRequest:
      ResetReceiveRing(receiver_);
      // A failed send has already ended the transfer through EndUnsent, so no sent line is logged.
      if (SendUploadPage()) LogLine(PageLine(FirmwarePageSentLine, page));
      break;
    case ConfigWriteRequest:
      ResetReceiveRing(receiver_);
      if (SendWritePage()) LogLine(PageLine(EepromPageSentLine, page));
      break;
    default:
      if (SendReadRequest()) LogLine(PageLine(EepromReadRequestLine, page));
      break;
  }
}

bool TCommThread::SendUploadPage() {
  const std::uint32_t page = transfer_.Counters.CurrentPage;
  if (!SendFirmwarePageHeader(port_, transfer_.Pages, page) || !SendFirmwarePageData(port_, transfer_.Pages, page)) {
    return EndUnsent();
  }
  replyWatch_.Sent();
  return true;
}

bool TCommThread::SendWritePage() {
  const std::uint32_t page = transfer_.Counters.CurrentPage;
  if (!SendConfigPageHeader(port_, transfer_.Pages, page) || !SendConfigPageData(port_, transfer_.Pages, page)) {
    return EndUnsent();
  }
  replyWatch_.Sent();
  return true;
}

bool TCommThread::SendReadRequest() {
  if (!SendConfigReadRequest(port_, transfer_.Counters.CurrentPage)) return EndUnsent();
  replyWatch_.Sent();
  return true;
}

// The link is marked lost before the transfer ends, so no further request is posted to a port that
// no longer writes.
bool TCommThread::EndUnsent() {
  qCInfo(lcSerial, "%s ended: page %u could not be written", TransferKindOf(transfer_.Code).Name,
         transfer_.Counters.CurrentPage);
  ReportPortLost();
  EndTransfer();
  return false;
}

void TCommThread::OnFirmwarePageAck() {
  if (!Runs(FirmwareUploadRequest)) return DropAck(FirmwarePageAck, "firmware upload");
  replyWatch_.Answered();
  LogLine(PageReceiveAckLine);
  TPageCounters& counters = transfer_.Counters;
  // Example: with LastPageIndex 3, the acks after pages 0, 1 and 2 send pages 1, 2 and 3. The ack
  // after page 3 ends the upload with SendFinishedLine.
  if (counters.CurrentPage < counters.LastPageIndex) {
    ++counters.CurrentPage;
    if (!SendUploadPage()) return;
    ShowUploadProgress(static_cast<int>(counters.CurrentPage));
    LogLine(PageLine(FirmwarePageSentLine, counters.CurrentPage));
  } else {
    qCInfo(lcSerial, "firmware upload finished");
    EndTransfer(SendFinishedLine);
  }
}

void TCommThread::OnConfigPageAck() {
  if (!Runs(ConfigWriteRequest)) return DropAck(ConfigPageAck, "configuration write");
  replyWatch_.Answered();
  LogLine(PageReceiveAckLine);
  TPageCounters& counters = transfer_.Counters;
  if (counters.CurrentPage < counters.LastPageIndex) {
    ++counters.CurrentPage;
    if (!SendWritePage()) return;
    SyncWithUi();
    LogLine(PageLine(EepromPageSentLine, counters.CurrentPage));
  } else {
    qCInfo(lcSerial, "configuration write finished");
    EndTransfer(SendFinishedLine);
  }
}

bool TCommThread::TakesConfigPage(std::uint16_t page) {
  if (!Runs(ConfigReadRequest)) {
    qCInfo(lcSerial, "page %u dropped: no read is running", page);
    return false;
  }
  // Only the page requested last is taken. A late or repeated page with an earlier index is
  // dropped, which keeps CurrentPage and the image in step.
  if (page == transfer_.Counters.CurrentPage) return true;
  qCInfo(lcSerial, "page %u dropped: the read awaits page %u", page, transfer_.Counters.CurrentPage);
  return false;
}

void TCommThread::OnConfigPageReceived() {
  replyWatch_.Answered();
  LogLine(EepromPageReceivedLine);
  TPageCounters& counters = transfer_.Counters;
  if (counters.CurrentPage < counters.LastPageIndex) {
    ++counters.CurrentPage;
    if (!SendReadRequest()) return;
    SyncWithUi();
    LogLine(PageLine(EepromReadRequestLine, counters.CurrentPage));
    return;
  }
  // The read is ended before the checksum test, so a bad image still frees the port and logs the
  // finished line ahead of the checksum error.
  EndTransfer(EepromReadFinishedLine);
  if (!ReceivedImageChecksumOk()) return;
  qCInfo(lcSerial, "configuration read finished; image checksum good, decoding");
  // The worker waits while the user-interface thread decodes, so it runs no ReadPort, and hence no
  // parse, until decoding is done.
  Synchronize([this] { ApplyReceivedConfiguration(&form_); });
}

bool TCommThread::ReceivedImageChecksumOk() {
  const std::uint32_t stored = GetU32(ReceivedImage, Layout::Checksum);
  const std::uint32_t sum = ImageChecksum(ReceivedImage);
  if (stored == sum) return true;
  qCInfo(lcSerial, "configuration read finished; image checksum 0x%08X differs from the sum 0x%08X", stored, sum);
  LogLine(EepromReadChecksumErrorLine);
  return false;
}

void TCommThread::LogLine(std::string_view line) {
  // The text is copied into the lambda because line may refer to a temporary that is gone before
  // the queued call runs.
  Queue([memo = form_.Memo1, text = std::string(line)] { memo->AddLine(text); });
}

void TCommThread::SyncWithUi() {
  Synchronize([] {});
}

void TCommThread::ShowUploadProgress(int position) {
  Synchronize([this, position] { form_.ProgressBar1->SetPosition(position); });
}
