/*
 * Times the command last sent with the steady clock. Answered clears that time, so Overdue stays
 * false.
 */
#include "reply_watch.h"

void TReplyWatch::Sent() { sentAt_ = std::chrono::steady_clock::now(); }

void TReplyWatch::Answered() { sentAt_.reset(); }

bool TReplyWatch::Overdue() const { return sentAt_ && std::chrono::steady_clock::now() - *sentAt_ > NoAnswerWait; }
