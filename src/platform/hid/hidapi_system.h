/*
 * Keeps the cause of the last failed Open for LastError and LastErrorNumber; a successful Open
 * clears both.
 */
#pragma once
// The HID system over hidapi's hidraw backend.
#include "hid_system.h"

class HidapiSystem : public THidSystem {
 public:
  std::vector<THidInterface> PresentInterfaces() override;
  std::unique_ptr<THidHandle> Open(const std::string& path, THidAccess access) override;
  std::string LastError() const override { return lastError_; }
  int LastErrorNumber() const override { return lastErrorNumber_; }

 private:
  std::string lastError_;
  int lastErrorNumber_ = 0;
};
