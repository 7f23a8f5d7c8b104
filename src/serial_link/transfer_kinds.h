#pragma once
// The three transfers by request code: their names in the diagnostic log
// and their own lines in the log box.
#include <cstdint>

struct TTransferKind {
  std::uint8_t Code;
  // The transfer and what it sends for each page, for the diagnostic log.
  const char* Name;
  const char* Command;
  const char* RunningLine;
  const char* StoppedLine;
  // "%d" is the page left unanswered.
  const char* NoAnswerLine;
};

// code is one of the three transfer requests.
const TTransferKind& TransferKindOf(std::uint8_t code);
