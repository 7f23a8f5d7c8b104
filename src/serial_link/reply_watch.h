#pragma once
// How long the device has left the command last sent unanswered.
#include <chrono>
#include <optional>

// The device answers a page within milliseconds; a command left
// unanswered this long ends its transfer.
inline constexpr std::chrono::seconds NoAnswerWait{2};

class TReplyWatch {
 public:
  void Sent();
  void Answered();
  // True once the command last sent has waited longer than NoAnswerWait.
  bool Overdue() const;

 private:
  std::optional<std::chrono::steady_clock::time_point> sentAt_;
};
