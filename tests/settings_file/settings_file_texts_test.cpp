// Every text the export writes reads back as itself; a file that an
// editor gave a byte-order mark or CR line ends reads as the one written;
// a name chosen without a suffix is saved as a ".cfg" file.
#include <algorithm>
#include <filesystem>

#include "configuration_codec.h"
#include "settings_file_fixture.h"

namespace {

using SettingsFileTexts = SettingsFileTest;

struct TextCase {
  const char* text;
  const char* written;  // the value on the key's line
};

// Texts the read would change go in one pair of double quotes; others are
// written as they stand.
const TextCase TextCases[] = {
    {"  two leading blanks", "\"  two leading blanks\""},
    {"trailing blanks   ", "\"trailing blanks   \""},
    {"\"quoted\"", "\"\"quoted\"\""},
    {"'single'", "\"'single'\""},
    {" ", "\" \""},
    {"\"", "\""},
    {"\"\"", "\"\"\"\""},
    {"\"half", "\"half"},
    {"a \"b\" c", "a \"b\" c"},
    {"\ttab ends\t", "\ttab ends\t"},
    {"caf\xe9", "caf\xe9"},
    {"", ""},
};

TEST_F(SettingsFileTexts, ReadBackAsWritten) {
  const auto file = folder.File("a.cfg");
  for (const TextCase& c : TextCases) {
    SCOPED_TRACE(c.text);
    form->Beacon3_msg->SetText(c.text);
    form->Weather_comment->SetText(c.text);
    filter->Packet2rf_filter_callsign03->SetText(c.text);
    Export(file);
    const std::string text = Text(file);
    for (const char* key : {"Beacon3_msg=", "Weather_comment=", "Packet2rf_filter_callsign03="}) {
      EXPECT_NE(text.find("\r\n" + std::string(key) + c.written + "\r\n"), std::string::npos) << key;
    }

    NewForms();
    Import(file);
    EXPECT_EQ(form->Beacon3_msg->Text(), c.text);
    EXPECT_EQ(form->Weather_comment->Text(), c.text);
    EXPECT_EQ(filter->Packet2rf_filter_callsign03->Text(), c.text);
  }
  EXPECT_TRUE(dialogs.boxes.empty());
}

// What an editor may do to a file the export wrote: each reads as the
// file itself, with no version notice.
TEST_F(SettingsFileTexts, EditorLineEndsAndByteOrderMarkRead) {
  form->Callsign->SetText("SP3ABC");
  form->Ptt->SetItemIndex(1);
  form->Weather_comment->SetText(" blank first");
  filter->Packet2rf_filter_type12->SetItemIndex(2);
  const auto file = folder.File("a.cfg");
  Export(file);
  const std::string written = Text(file);
  std::string crOnly = written;
  crOnly.erase(std::remove(crOnly.begin(), crOnly.end(), '\n'), crOnly.end());
  std::string lfOnly = written;
  lfOnly.erase(std::remove(lfOnly.begin(), lfOnly.end(), '\r'), lfOnly.end());

  struct Edited {
    const char* name;
    std::string bytes;
  };
  const Edited edits[] = {{"byte-order mark", "\xEF\xBB\xBF" + written},
                          {"CR line ends", crOnly},
                          {"LF line ends", lfOnly},
                          {"byte-order mark and CR line ends", "\xEF\xBB\xBF" + crOnly}};
  for (const Edited& e : edits) {
    SCOPED_TRACE(e.name);
    SetText(file, e.bytes);
    NewForms();
    Import(file);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form->Callsign->Text(), "SP3ABC");
    EXPECT_EQ(form->Ptt->ItemIndex(), 1);
    EXPECT_EQ(form->Weather_comment->Text(), " blank first");
    EXPECT_EQ(filter->Packet2rf_filter_type12->ItemIndex(), 2);
    dialogs.boxes.clear();
  }
}

// The file carries a tab as any other byte; the encoder then refuses it.
TEST_F(SettingsFileTexts, TabReadFromAFileReachesNoImage) {
  SetText(folder.File("a.cfg"), "[!WARNING]\r\nVersion=v1.47\r\n[Radio]\r\nCallsign=SQ9Z\t7\r\n");
  Import(folder.File("a.cfg"));
  EXPECT_EQ(form->Callsign->Text(), "SQ9Z\t7");
  EXPECT_EQ(EncodeConfigurationImage(form.get()), 0);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].Text, "Callsign - forbidden characters.");
}

// As file dialogs add their filter's suffix; a chosen file that exists is
// updated as any chosen file is, with no question, as the dialog asks none.
TEST_F(SettingsFileTexts, NameWithoutSuffixGetsCfg) {
  SetText(folder.File("old.cfg"), "; mine\r\n");
  std::filesystem::create_directory(folder.File("set.d"));
  struct Chosen {
    const char* name;
    const char* saved;
  };
  for (const Chosen& c : {Chosen{"new", "new.cfg"}, Chosen{"old", "old.cfg"}, Chosen{"my.settings", "my.settings"},
                          Chosen{"set.d/file", "set.d/file.cfg"}}) {
    SCOPED_TRACE(c.name);
    Export(folder.File(c.name));
    EXPECT_NE(Text(folder.File(c.saved)).find("\r\nCallsign=NOCALL\r\n"), std::string::npos);
  }
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"my.settings", "new.cfg", "old.cfg", "set.d"}));
  EXPECT_EQ(FolderEntries(folder.File("set.d")), std::vector<std::string>{"file.cfg"});
  EXPECT_EQ(Text(folder.File("old.cfg")).rfind("; mine\r\n[!WARNING]\r\n", 0), 0u);

  // The open dialog takes the name as chosen.
  SetText(folder.File("plain"), "[Radio]\r\nCallsign=PLAIN\r\n");
  Import(folder.File("plain"));
  EXPECT_EQ(form->Callsign->Text(), "PLAIN");
}

}  // namespace
