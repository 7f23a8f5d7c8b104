/*
 * Looks up a transfer's fixed diagnostic names and log box lines by its request code, using a
 * linear search of a three-entry table.
 */
#include "transfer_kinds.h"

#include <algorithm>
#include <iterator>

#include "link_request.h"
#include "transfer_log_lines.h"

namespace {

constexpr TTransferKind TransferKinds[] = {
    {FirmwareUploadRequest, "firmware upload", "firmware page", FirmwareUploadRunningLine, FirmwareUploadStoppedLine,
     FirmwareUploadNoAnswerLine},
    {ConfigWriteRequest, "configuration write", "configuration page", EepromWriteRunningLine, EepromWriteStoppedLine,
     EepromWriteNoAnswerLine},
    {ConfigReadRequest, "configuration read", "configuration read request", EepromReadRunningLine,
     EepromReadStoppedLine, EepromReadNoAnswerLine},
};

}  // namespace

const TTransferKind& TransferKindOf(std::uint8_t code) {
  // The search result is dereferenced without a check, so code must be one of the three table
  // codes, and never NoLinkRequest.
  return *std::find_if(std::begin(TransferKinds), std::end(TransferKinds),
                       [&](const TTransferKind& kind) { return kind.Code == code; });
}
