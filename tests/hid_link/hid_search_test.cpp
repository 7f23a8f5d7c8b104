// Finding the device among the present HID interfaces, and its two handles.
#include "hid_link_fixture.h"

namespace {

using HidSearch = HidLinkTest;

// Builds one present interface from its list of hardware IDs and its device path.
THidInterface WithIds(std::vector<std::string> ids, std::string path) { return {std::move(ids), std::move(path)}; }

TEST_F(HidSearch, NoDevicePresent) {
  device.interfaces.clear();
  EXPECT_FALSE(OpenHidDevice(*form));
  EXPECT_EQ(Log(), std::vector<std::string>{NotFoundLine});
  EXPECT_FALSE(HidWriteHandle);
  EXPECT_FALSE(HidReadHandle);
  EXPECT_TRUE(device.openedPaths.empty());
  EXPECT_TRUE(dialogs.boxes.empty());
}

struct MatchCase {
  std::vector<std::string> hardwareIds;
  bool matches;
};

TEST_F(HidSearch, OnlyTheFirstHardwareIdDecidesWithoutRegardToCase) {
  const MatchCase cases[] = {
      {{"HID\\VID_0483&PID_A04C&REV_0200", "HID\\VID_0483&PID_A04C"}, true},
      {{"hid\\vid_0483&pid_a04c&rev_0200"}, true},
      {{"HID\\Vid_0483&Pid_a04C&REV_0200"}, true},
      {{"HID\\VID_0483&PID_A04D&REV_0200", "HID\\VID_0483&PID_A04D"}, false},
      {{"HID\\VID_0484&PID_A04C&REV_0200"}, false},
      {{"HID_DEVICE_UP:FF00_U:0001", "HID\\VID_0483&PID_A04C&REV_0200"}, false},
      {{"", "HID\\VID_0483&PID_A04C"}, false},
      {{}, false},
  };
  // Only the first hardware ID decides, compared without regard to case. A matching ID in second
  // place does not count after a different or empty first one, and an empty list never matches.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hardwareIds.empty() ? "no hardware IDs" : c.hardwareIds.front());
    form->Memo1->Clear();
    device.openedPaths.clear();
    device.interfaces = {WithIds(c.hardwareIds, "/dev/hidraw4")};
    EXPECT_EQ(OpenHidDevice(*form), c.matches);
    EXPECT_EQ(Log(), std::vector<std::string>{c.matches ? FoundLine : NotFoundLine});
    // A match opens the same path twice, once for each handle. A miss opens nothing.
    EXPECT_EQ(device.openedPaths.size(), c.matches ? 2u : 0u);
    // The device is closed after each case, so the next case's open starts with no handles.
    CloseHidDevice();
  }
}

TEST_F(HidSearch, SkipsOtherDevicesAndOpensTheFirstMatchTwice) {
  device.interfaces = {SimulatedHidDevice::OtherDevice("/dev/hidraw0"), SimulatedHidDevice::OtherDevice("/dev/hidraw1"),
                       SimulatedHidDevice::OtherDevice("/dev/hidraw2"), SimulatedHidDevice::Rudi("/dev/hidraw3"),
                       SimulatedHidDevice::Rudi("/dev/hidraw4")};
  EXPECT_TRUE(OpenHidDevice(*form));
  EXPECT_EQ(Log(), std::vector<std::string>{FoundLine});
  // The search stops at the first match: the fourth of the five interfaces is opened for both
  // handles, and the fifth is never touched.
  EXPECT_EQ(device.openedPaths, (std::vector<std::string>{"/dev/hidraw3", "/dev/hidraw3"}));
  EXPECT_TRUE(HidWriteHandle);
  EXPECT_TRUE(HidReadHandle);
  EXPECT_EQ(device.openHandles, 2);
  CloseHidDevice();
}

TEST_F(HidSearch, AllocationFailureShowsAPlainBoxAndLogsNothing) {
  device.searchAllocationFails = true;
  EXPECT_FALSE(OpenHidDevice(*form));
  // A failed allocation ends the search before either the found or the not-found line is written.
  // The only trace it leaves is the plain box.
  EXPECT_TRUE(Log().empty());
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Plain);
  EXPECT_EQ(dialogs.boxes[0].Text, "Allocation PropertyValueBuffer impossible");
  EXPECT_TRUE(device.openedPaths.empty());
}

// The read handle is opened only when the write handle opened. A handle
// that does not open leaves the device found but nothing open.
TEST_F(HidSearch, AHandleThatDoesNotOpenIsFoundButLeavesNothingOpen) {
  struct Case {
    bool writeOpenFails, readOpenFails;
    std::size_t opens;
  };
  // Each case gives the number of opens that reach the device. A failed write open stops before
  // the read open is tried, so there are 0 opens. A failed read open follows one successful write
  // open, so there is 1.
  const Case cases[] = {{true, false, 0}, {false, true, 1}, {true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "write fails " << c.writeOpenFails << ", read fails " << c.readOpenFails);
    form->Memo1->Clear();
    device.openedPaths.clear();
    device.writeOpenFails = c.writeOpenFails;
    device.readOpenFails = c.readOpenFails;
    EXPECT_FALSE(OpenHidDevice(*form));
    // The log holds the found line and then one line with the cause.
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0], FoundLine);
    EXPECT_EQ(device.openedPaths.size(), c.opens);
    EXPECT_FALSE(HidWriteHandle);
    EXPECT_FALSE(HidReadHandle);
    // In the second case the write handle did open, and it must be closed again, so the count of
    // open handles returns to zero.
    EXPECT_EQ(device.openHandles, 0);
  }
}

// Close must be harmless when nothing is open: before any open, twice in a row, and after an open
// that found nothing.
TEST_F(HidSearch, CloseIsHarmlessWhenNothingIsOpen) {
  CloseHidDevice();
  ASSERT_TRUE(OpenHidDevice(*form));
  CloseHidDevice();
  EXPECT_EQ(device.openHandles, 0);
  CloseHidDevice();
  device.interfaces.clear();
  EXPECT_FALSE(OpenHidDevice(*form));
  CloseHidDevice();
  EXPECT_FALSE(HidWriteHandle);
  EXPECT_FALSE(HidReadHandle);
}

TEST_F(HidSearch, EveryOpenStartsAFreshSearch) {
  ASSERT_TRUE(OpenHidDevice(*form));
  CloseHidDevice();
  // After a close, the next open must see the changed interface list, so nothing is kept from the
  // earlier search.
  device.interfaces = {SimulatedHidDevice::OtherDevice("/dev/hidraw0"), SimulatedHidDevice::Rudi("/dev/hidraw7")};
  ASSERT_TRUE(OpenHidDevice(*form));
  CloseHidDevice();
  EXPECT_EQ(device.openedPaths.back(), "/dev/hidraw7");
}

}  // namespace
