// What the user does while a transfer holds the window: clicks queued up to
// its last page start no second transfer, and an input method's commit
// into an edit is dropped like a typed key.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "firmware_resource.h"
#include "hid_link_fixture.h"
#include "hid_reports.h"
#include "resources.h"

namespace {

constexpr std::size_t FirmwarePages = 20;

struct TTransfer {
  const char* name;
  TButton* TForm1::*button;
  std::uint8_t command;
  std::size_t pages;
};

void PrintTo(const TTransfer& transfer, std::ostream* out) { *out << transfer.name; }

class HidInputDuringTransfer : public HidLinkTest, public testing::WithParamInterface<TTransfer> {
 protected:
  HidInputDuringTransfer() {
    StoreDeviceImage(ValidConfigurationImage());
    InstallResource(FirmwareResourceId, std::vector<std::uint8_t>(FirmwarePages * HidPageSize, 0x5A));
    form->Show();
  }
  ~HidInputDuringTransfer() override { RemoveResource(FirmwareResourceId); }

  TButton* TransferButton() const { return form.get()->*GetParam().button; }

  // When the device takes request `at`, runs `input` as the window system
  // would queue the user's input.
  void AtRequest(std::size_t at, std::function<void()> input) {
    device.alter = [at, input](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange&) {
      if (request == at) input();
    };
  }

  int Taken(std::uint8_t command) const {
    const auto commands = Commands();
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
  }
};

void QueueClick(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(widget, new QMouseEvent(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
  }
}

TEST_P(HidInputDuringTransfer, ClicksOnItsButtonUpToTheLastPageStartNoSecondTransfer) {
  AtRequest(GetParam().pages - 1, [this] {
    for (int click = 0; click < 3; ++click) QueueClick(TransferButton()->Widget());
  });
  TransferButton()->Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(Taken(GetParam().command), static_cast<int>(GetParam().pages));
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, HidInputDuringTransfer,
    testing::Values(TTransfer{"Read", &TForm1::Button4, 0xFC, 64}, TTransfer{"Write", &TForm1::Button5, 0xFD, 64},
                    TTransfer{"Upgrade", &TForm1::Button3, 0xFE, FirmwarePages}),
    [](const testing::TestParamInfo<TTransfer>& info) { return info.param.name; });

// A dead key or a compose sequence reaches an edit as an input method's
// commit, not as a key. The transfer then fails at a page, so nothing is
// decoded into the edits.
class HidInputMethodDuringTransfer : public HidInputDuringTransfer {};

TEST_P(HidInputMethodDuringTransfer, ACommitIntoTheFocusedEditIsDropped) {
  form->Callsign->SetText("SP3");
  QWidget* edit = form->Callsign->Widget();
  edit->setFocus();
  device.alter = [edit](std::size_t request, const THidReport&, SimulatedHidDevice::Exchange& exchange) {
    if (request == 10) {
      auto* commit = new QInputMethodEvent;
      commit->setCommitString(QStringLiteral("\u00e9"));
      QCoreApplication::postEvent(edit, commit);
    }
    if (request == 30) exchange.replyLength = 0;
  };
  TransferButton()->Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(Taken(GetParam().command), 31);
  EXPECT_EQ(form->Callsign->Text(), "SP3");
}

INSTANTIATE_TEST_SUITE_P(Transfers, HidInputMethodDuringTransfer,
                         testing::Values(TTransfer{"Read", &TForm1::Button4, 0xFC, 64},
                                         TTransfer{"Write", &TForm1::Button5, 0xFD, 64}),
                         [](const testing::TestParamInfo<TTransfer>& info) { return info.param.name; });

}  // namespace
