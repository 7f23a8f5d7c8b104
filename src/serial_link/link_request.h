#pragma once
// The request a connection button posts for the serial worker: the code in
// `LinkRequest` and, taken with it in one step, what the transfer sends
// from and where it starts, copied on the user-interface thread when the
// request is posted. One transfer at a time: from its post until the worker
// ends it, the port takes no other.
#include <atomic>
#include <cstdint>
#include <vector>

#include "Unit1.h"
#include "link_frame.h"

// The configuration moves as pages 0 to 15.
inline constexpr std::uint32_t LastConfigPageIndex = ConfigurationImageSize / LinkPageLength - 1;

enum TLinkRequestCode : std::uint8_t {
  NoLinkRequest = 0,
  FirmwareUploadRequest = 1,
  ConfigWriteRequest = 2,
  ConfigReadRequest = 3,
};

// Stored with release ordering by the poster, exchanged with 0 with
// acquire ordering by the worker.
extern std::atomic<std::uint8_t> LinkRequest;

struct TLinkTransfer {
  std::uint8_t Code = NoLinkRequest;
  // Pages 0 to LastPageIndex; CurrentPage is the page last sent or requested.
  TPageCounters Counters;
  // The bytes the pages are cut from, a page past their end being zeros;
  // empty for a read.
  std::vector<std::uint8_t> Pages;
};

// Requests are taken only while a port is open: from the creation of its
// worker until "Close port" or the worker's end. Opening and closing drop
// the request posted, so none outlives its worker.
void OpenLinkRequests();
void CloseLinkRequests();
bool LinkRequestsOpen();

enum class TPostResult : std::uint8_t { Posted, NoPort, PortLost, Busy };

struct TPostOutcome {
  TPostResult Result;
  // With Busy: the code of the transfer posted or running.
  std::uint8_t Running = NoLinkRequest;
};

// Posts the transfer unless no port is open, the port is lost or another
// transfer is posted or running; nothing is posted then.
TPostOutcome PostLinkRequest(TLinkTransfer transfer);
// The posted request, or one with code NoLinkRequest.
TLinkTransfer TakeLinkRequest();
// The code of the transfer posted or running; NoLinkRequest when none.
std::uint8_t BusyLinkTransfer();
// By the worker: the running transfer has ended; the port takes a new one.
void EndLinkTransfer();
// By the worker: the port no longer reads or writes. The running transfer
// has ended and none is taken until the port is opened again.
void MarkLinkLost();
