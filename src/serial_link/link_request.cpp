/*
 * Holds the one request a button posts, together with the port's busy and lost state, all under
 * one mutex. LinkRequest mirrors the posted code so the worker can poll it without locking. The
 * worker clears busy when a transfer ends. Opening, closing or losing the port drops the posted
 * request.
 */
#include "link_request.h"

#include <mutex>
#include <utility>

std::atomic<std::uint8_t> LinkRequest{NoLinkRequest};

namespace {

// The posted transfer; its code is LinkRequest, so both change together.
std::mutex postedGuard;
TLinkTransfer posted;
bool requestsOpen = false;
bool portLost = false;
// This is the code of the transfer posted or running. It stays set after the worker takes the
// request, until EndLinkTransfer or a reset clears it.
std::uint8_t busy = NoLinkRequest;

void SetRequestsOpen(bool open) {
  std::lock_guard lock(postedGuard);
  requestsOpen = open;
  portLost = false;
  busy = NoLinkRequest;
  posted = {};
  LinkRequest.store(NoLinkRequest, std::memory_order_release);
}

}  // namespace

void OpenLinkRequests() { SetRequestsOpen(true); }

void CloseLinkRequests() { SetRequestsOpen(false); }

bool LinkRequestsOpen() {
  std::lock_guard lock(postedGuard);
  return requestsOpen;
}

TPostOutcome PostLinkRequest(TLinkTransfer transfer) {
  std::lock_guard lock(postedGuard);
  if (!requestsOpen) return {TPostResult::NoPort};
  if (portLost) return {TPostResult::PortLost};
  if (busy != NoLinkRequest) return {TPostResult::Busy, busy};
  busy = transfer.Code;
  posted = std::move(transfer);
  LinkRequest.store(busy, std::memory_order_release);
  return {TPostResult::Posted};
}

TLinkTransfer TakeLinkRequest() {
  // The unlocked check is the fast path for the usual empty case. Under the lock, the exchange
  // reads the code again.
  if (LinkRequest.load(std::memory_order_relaxed) == NoLinkRequest) return {};
  std::lock_guard lock(postedGuard);
  TLinkTransfer taken = std::exchange(posted, {});
  taken.Code = LinkRequest.exchange(NoLinkRequest, std::memory_order_acquire);
  return taken;
}

std::uint8_t BusyLinkTransfer() {
  std::lock_guard lock(postedGuard);
  return busy;
}

void EndLinkTransfer() {
  std::lock_guard lock(postedGuard);
  busy = NoLinkRequest;
}

void MarkLinkLost() {
  std::lock_guard lock(postedGuard);
  portLost = true;
  busy = NoLinkRequest;
  posted = {};
  LinkRequest.store(NoLinkRequest, std::memory_order_release);
}
