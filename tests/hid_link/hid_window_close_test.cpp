// A close of the main window asked for during a transfer (a close event
// queued for the window, as the window system queues it). A read stops
// within a tick, no further line is logged, no box is shown and the window
// is closed. A write runs to its end, says once that the window closes
// then, and the window closes. What the user clicks meanwhile is dropped.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <thread>

#include "firmware_resource.h"
#include "hid_link_fixture.h"
#include "resources.h"

namespace {

using namespace std::chrono_literals;

class HidWindowClose : public HidLinkTest {
 protected:
  HidWindowClose() {
    StoreDeviceImage(ValidConfigurationImage());
    form->Show();
  }

  // Each request takes the device 20 ms; the window is asked to close when
  // the device takes a request of closeAt.
  void CloseAtRequest(std::vector<std::size_t> closeAt) {
    device.alter = [this, closeAt](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange&) {
      std::this_thread::sleep_for(20ms);
      if (std::find(closeAt.begin(), closeAt.end(), request) != closeAt.end()) {
        QCoreApplication::postEvent(form->Widget()->windowHandle(), new QCloseEvent);
      }
    };
  }

  int Taken(std::uint8_t command) const {
    const auto commands = Commands();
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
  }
};

TEST_F(HidWindowClose, StopsAReadWithinATickAndShowsNothingMore) {
  CloseAtRequest({10});
  form->Button4->Click();
  EXPECT_FALSE(form->Widget()->isVisible());
  // Pages 20 ms apart: the close is taken at the page after the next tick.
  const int pages = Taken(0xFC);
  EXPECT_GT(pages, 10);
  EXPECT_LT(pages, 20);
  EXPECT_EQ(Commands().size(), static_cast<std::size_t>(pages));
  EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines("Page read: ", pages, 64)}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

struct TWrite {
  const char* name;
  TButton* TForm1::*button;
  std::uint8_t command;
  std::size_t pages;
  const char* endLine;
};

void PrintTo(const TWrite& write, std::ostream* out) { *out << write.name; }

constexpr std::size_t FirmwarePages = 40;
constexpr char ClosesWhenFinished[] = "The window closes when the transfer has finished.";

class HidWriteClose : public HidWindowClose, public testing::WithParamInterface<TWrite> {
 protected:
  HidWriteClose() {
    InstallResource(FirmwareResourceId, std::vector<std::uint8_t>(FirmwarePages * 32, 0x5A));
  }
  ~HidWriteClose() override { RemoveResource(FirmwareResourceId); }
};

TEST_P(HidWriteClose, WritesEveryPageSaysSoOnceAndThenCloses) {
  CloseAtRequest({10, 20});
  (form.get()->*GetParam().button)->Click();
  EXPECT_EQ(Taken(GetParam().command), static_cast<int>(GetParam().pages));
  EXPECT_FALSE(form->Widget()->isVisible());
  auto log = Log();
  const auto said = std::find(log.begin(), log.end(), ClosesWhenFinished);
  ASSERT_NE(said, log.end());
  // Said once the close was taken, after the page it came with.
  const auto written = static_cast<int>(std::distance(log.begin(), said)) - 1;
  EXPECT_GT(written, 10);
  EXPECT_LT(written, 20);
  log.erase(said);
  const int pages = static_cast<int>(GetParam().pages);
  EXPECT_EQ(log, Joined({{FoundLine}, PageLines("Page written: ", pages, pages), {GetParam().endLine}}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

// A write that fails at a page ends there; the window closes then.
TEST_P(HidWriteClose, AFailedWriteEndsAndThenCloses) {
  device.alter = [this](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange& exchange) {
    std::this_thread::sleep_for(20ms);
    if (request == 10) QCoreApplication::postEvent(form->Widget()->windowHandle(), new QCloseEvent);
    if (request == 30) exchange.replyLength = 0;
  };
  (form.get()->*GetParam().button)->Click();
  EXPECT_FALSE(form->Widget()->isVisible());
  const auto log = Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), ClosesWhenFinished), 1);
  EXPECT_EQ(log.back(), "Page write error: 31/" + std::to_string(GetParam().pages));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, HidWriteClose,
    testing::Values(TWrite{"Configuration", &TForm1::Button5, 0xFD, 64, "Eeprom write success"},
                    TWrite{"Firmware", &TForm1::Button3, 0xFE, FirmwarePages, "Firmware upgrade success"}),
    [](const testing::TestParamInfo<TWrite>& info) { return info.param.name; });

// The read has ended and the version is on its way: the box is not shown.
TEST_F(HidWindowClose, ACloseDuringTheVersionQueryShowsNoBox) {
  CloseAtRequest({64});
  form->Button4->Click();
  EXPECT_FALSE(form->Widget()->isVisible());
  EXPECT_EQ(Commands().back(), 0xFB);
  EXPECT_EQ(Log(), Joined({{FoundLine}, PageLines("Page read: ", 64, 64), {"Eeprom read success.", FoundLine}}));
  EXPECT_TRUE(dialogs.boxes.empty());
}

// A click on "Write config" during a read runs nothing, during the read or
// after it.
TEST_F(HidWindowClose, AClickDuringAReadIsDropped) {
  QWidget* writeButton = form->Button5->Widget();
  device.alter = [&](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange&) {
    std::this_thread::sleep_for(2ms);
    if (request != 5) return;
    const QPointF centre = QRectF(writeButton->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(writeButton, new QMouseEvent(type, centre, writeButton->mapToGlobal(centre),
                                                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
  };
  form->Button4->Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(Taken(0xFC), 64);
  EXPECT_EQ(Taken(0xFD), 0);
  EXPECT_TRUE(form->Widget()->isVisible());
  EXPECT_EQ(dialogs.boxes.size(), 1u);  // the firmware version
}

}  // namespace
