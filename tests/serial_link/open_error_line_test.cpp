// "Open port" on a port that does not open: the failure box as ever, then
// one log box line that names the cause and what to do, for a device the
// user may not open, one another program holds and one that is missing.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "com_port.h"
#include "open_error_line.h"
#include "ordinary_file_user.h"
#include "serial_link_fixture.h"
#include "serial_port.h"

namespace {

constexpr char ManualPage[] = " See TROUBLESHOOTING in pelnor_configurator_com(1).";

class OpenErrorLineTest : public SerialLinkTest {
 protected:
  // Clicks "Open port" with COM<number> chosen, as a user who is not root
  // and in none of the device's groups when asUser holds.
  void OpenPort(int number, bool asUser = false) {
    form->ComboBox2->SetItemIndex(number - 1);
    if (!asUser) return form->Button1->Click();
    OrdinaryFileUser user(links.Root());
    ASSERT_TRUE(user.Active());
    form->Button1->Click();
  }

  // The box and the one line after it.
  void ExpectRefused(const std::string& line) {
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{SerialPortOpenErrorText});
    EXPECT_EQ(form->Memo1->Lines(), std::vector<std::string>{line});
  }

  TPseudoTerminal line;
};

struct AccessCase {
  const char* name;
  const char* group;
  mode_t mode;
  const char* remedy;
};

const AccessCase AccessCases[] = {
    {"RootOnly", "root", 0600,
     ", and no group of users may open it. A udev rule must give it such a group (GROUP and MODE)."},
    {"Dialout", "dialout", 0660,
     ". Add the user to the group dialout (sudo usermod -aG dialout $USER), then log out and in again."},
};

void PrintTo(const AccessCase& c, std::ostream* out) { *out << c.name; }

class RefusedAccessTest : public OpenErrorLineTest, public testing::WithParamInterface<AccessCase> {};

}  // namespace

TEST_P(RefusedAccessTest, NamesTheDeviceItsGroupAndModeAndWhatToDo) {
  const AccessCase& c = GetParam();
  const group* entry = getgrnam(c.group);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(chown(line.DevicePath().c_str(), 0, entry->gr_gid), 0);
  ASSERT_EQ(chmod(line.DevicePath().c_str(), c.mode), 0);
  links.Link(2, line.DevicePath());

  OpenPort(2, true);

  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(c.mode));
  ExpectRefused("Serial port open error: permission denied on " + line.DevicePath() + " (group " + c.group +
                ", mode " + mode + ")" + c.remedy + ManualPage);
}

INSTANTIATE_TEST_SUITE_P(Devices, RefusedAccessTest, testing::ValuesIn(AccessCases),
                         [](const testing::TestParamInfo<AccessCase>& info) { return std::string(info.param.name); });

TEST_F(OpenErrorLineTest, APortHeldByAnotherProgramNamesFuser) {
  links.Link(2, line.DevicePath());
  const TComHandle held = OpenComPort("COM2");
  ASSERT_NE(held, InvalidComHandle);

  OpenPort(2);
  CloseComPort(held);

  ExpectRefused("Serial port open error: " + line.DevicePath() +
                " is held by another program, for example a second copy of this program; fuser -v " +
                line.DevicePath() + " (in the package psmisc) names it." + ManualPage);
}

TEST_F(OpenErrorLineTest, ALinkToAMissingDeviceNamesTheDeviceItNames) {
  const std::string target = links.Root() + "/ttyACM7";
  links.Link(5, target);

  OpenPort(5);

  ExpectRefused("Serial port open error: " + target +
                ", which COM5 is linked to, does not exist. Plug in the device, or link COM5 to the device it is." +
                ManualPage);
}

TEST_F(OpenErrorLineTest, APortWithoutALinkNamesTheSerialDeviceItTried) {
  if (std::filesystem::exists("/dev/ttyS8")) GTEST_SKIP() << "this machine has /dev/ttyS8";

  OpenPort(9);

  ExpectRefused("Serial port open error: /dev/ttyS8 does not exist and COM9 has no link. Link COM9 to the device." +
                std::string(ManualPage));
}

TEST(PortOpenErrorLine, AnyOtherCauseIsTheSystemsOwnText) {
  EXPECT_EQ(PortOpenErrorLine("COM1", {"/dev/ttyUSB0", EIO}),
            "Serial port open error: /dev/ttyUSB0: Input/output error." + std::string(ManualPage));
}
