// Text typed into the weather send method list selects no item; the
// encoder and the export take it as the item it names, letter case and
// blanks around it ignored, and refuse text that names none.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "Unit4.h"
#include "configuration_codec.h"
#include "scripted_dialogs.h"
#include "temporary_folder.h"

namespace {

// Index of the send method byte in ConfigurationImage.
constexpr int SendMethodOffset = 2015;
constexpr int Refused = -1;
constexpr const char* RefusalText = "Weather send method - choose an item from the list.";

struct TypedCase {
  const char* typed;
  // Refused marks text that names no item and must give no image and no file.
  int index;  // or Refused
};

// Quotes the typed text so leading and trailing blanks show in test names.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class TypedSendMethod : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedSendMethod, CountsAsTheItemItNamesOrIsRefused) {
  const TypedCase& c = GetParam();
  ScriptedDialogs dialogs;
  TemporaryFolder folder;
  auto form = std::make_unique<TForm1>();
  const auto filter = std::make_unique<TForm4>();
  // Puts a fresh filter form in Form4 for encode and export, and keeps the old one for the end of
  // the test.
  TForm4* const previousForm4 = std::exchange(Form4, filter.get());
  form->Show();
  QLineEdit* edit = static_cast<QComboBox*>(form->WU_sendmethod->Widget())->lineEdit();
  edit->setFocus();
  // Selecting all and pressing Backspace empties the edit before the text is typed.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, QString::fromLatin1(c.typed));
  EXPECT_EQ(form->WU_sendmethod->ItemIndex(), -1);
  std::vector<std::string> boxes;
  // Moves the box texts into boxes and clears them, so the boxes from encode and export are
  // collected in order.
  const auto takeBox = [&dialogs, &boxes] {
    for (const auto& box : dialogs.boxes) boxes.push_back(box.Text);
    dialogs.boxes.clear();
  };

  // A refused text gives 0 and leaves the byte at 0; an accepted one writes its item's index.
  EXPECT_EQ(EncodeConfigurationImage(form.get()), c.index == Refused ? 0 : 1);
  EXPECT_EQ(form->ConfigurationImage[SendMethodOffset], c.index == Refused ? 0 : c.index);
  takeBox();

  const std::string file = folder.File("typed.cfg");
  // The scripted save dialog answers with this file.
  dialogs.QueueFile(file);
  form->Savetofile1->Click();
  takeBox();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string written = text.str();
  if (c.index == Refused) {
    // One refusal comes from the encode and one from the export, and no file is created.
    EXPECT_EQ(boxes, (std::vector<std::string>{RefusalText, RefusalText}));
    EXPECT_FALSE(in.is_open());
  } else {
    EXPECT_TRUE(boxes.empty());
    const auto section = written.find("[WeatherUnderground]");
    ASSERT_NE(section, std::string::npos);
    // The Sendmethod line is searched for from the section's start onward.
    EXPECT_NE(written.find("\nSendmethod=" + std::to_string(c.index), section), std::string::npos)
        << written.substr(section, 300);
  }
  // Neither the encode nor the export selected the item the text names.
  EXPECT_EQ(form->WU_sendmethod->ItemIndex(), -1);
  Form4 = previousForm4;
}

// Blanks around the text and letter case are ignored, but the quotes count: the words without them
// are refused, as are empty text, a prefix and text with something added.
INSTANTIATE_TEST_SUITE_P(Cases, TypedSendMethod,
                         ::testing::Values(TypedCase{" normal ", 0}, TypedCase{"\"RAPID FIRE\"", 1},
                                           TypedCase{"\"rapid fire\"  ", 1}, TypedCase{"Rapid fire", Refused},
                                           TypedCase{"rapid FIRE", Refused}, TypedCase{"", Refused},
                                           TypedCase{"Rapid", Refused}, TypedCase{"Normal2", Refused}));

}  // namespace
