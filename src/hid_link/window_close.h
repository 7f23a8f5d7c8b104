#pragma once
// A HID transfer keeps the message loop waiting from its first page to its
// last, yet the window system's close requests are taken between pages. A
// close ends a read at once; a write of the device's memory (its
// configuration or its firmware) is never torn: the close waits, with a
// line in the log box, until the write has ended.
#include <chrono>

class TForm;
class TForm1;

// Runs the pending messages without the user's input; true once the form's
// window has closed.
bool WindowClosed(TForm& form);

// For the pages of a transfer: runs the messages without the user's input
// once a tick from the transfer's start (what came before it the message
// loop has run).
class TWindowCloseWatch {
 public:
  explicit TWindowCloseWatch(TForm& form) : form_(form), lastLook_(std::chrono::steady_clock::now()) {}
  void Look();
  // Looks; true once the window has closed.
  bool Closed();

 private:
  TForm& form_;
  std::chrono::steady_clock::time_point lastLook_;
};

// The main window's close query: refuses the close while a write runs,
// saying so once in the log box.
bool MainWindowMayClose(TForm1& form);

// Marks a write as running for as long as it is in scope. At its end what
// the user did meanwhile is dropped, and a close asked for meanwhile is
// carried out.
class TWriteRunning {
 public:
  explicit TWriteRunning(TForm1& form);
  ~TWriteRunning();
  TWriteRunning(const TWriteRunning&) = delete;
  TWriteRunning& operator=(const TWriteRunning&) = delete;

 private:
  TForm1& form_;
};
