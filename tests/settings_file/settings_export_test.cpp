/*
 * Tests for exporting settings to a file. Each test sets the form's controls, calls the fixture's
 * Export with a path, then checks the bytes written, the message boxes the fake dialogs recorded
 * and which entries the temporary folder holds. The cases cover a first export from factory state,
 * updating an existing file where its keys stand, integer conversion, refusing line breaks,
 * unwritable targets, and the size bound that import reads. On every refusal the tests check that
 * an existing file stays byte for byte as it was and that no new entry appears.
 */
#include <sys/stat.h>

#include <filesystem>

#include "file_limit.h"
#include "log_capture.h"
#include "ordinary_file_user.h"
#include "settings_file_dialogs.h"
#include "settings_file_fixture.h"

namespace {

// Splits on CRLF only, so a lone CR or LF stays inside its line. For example, "a\r\n\r\nb" gives
// "a", "" and "b". An empty text gives no lines, and a text ending in CRLF gives no empty last
// line, because the loop stops once start reaches the size.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find("\r\n", start);
    // When no separator is found, end is npos and end - start is still a huge count, so substr
    // takes the rest of the text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    // Skips the two separator bytes. For "a\r\n", start becomes 3, which equals the size, so the
    // loop ends after "a".
    start = end + 2;
  }
  return lines;
}

using SettingsExport = SettingsFileTest;

// This is the Information text shown when the export's result would pass MaxSettingsFileSize. It
// is shared by the tests of that bound and compared word for word.
std::string TooLargeText(const std::string& file) {
  return "Could not write settings file " + file + ": it would exceed the size that \"Read from file\" takes.";
}

// Two edits get fixed values before the result is compared with the stored factory file.
TEST_F(SettingsExport, FactoryStateGivesTheExpectedFile) {
  form->Rtcyear->SetText("1999");
  form->Position_status_text->SetText("hidden");
  const auto file = folder.File("pelnor.cfg");
  Export(file);
  const std::string expected = Text(PELNOR_FIXTURES "/settings/factory.cfg");
  ASSERT_FALSE(expected.empty());
  // Comparing line lists first gives a per-line difference on failure. The next check then also
  // covers the exact bytes, including the final line break.
  EXPECT_EQ(Lines(Text(file)), Lines(expected));
  EXPECT_EQ(Text(file), expected);
  EXPECT_TRUE(dialogs.boxes.empty());

  // Exactly one save dialog is expected, starting in the config folder under the executable's
  // folder, with the default name and the .cfg filter.
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  const auto& request = dialogs.fileDialogs[0];
  EXPECT_EQ(request.Kind, TFileDialogKind::Save);
  EXPECT_EQ(request.InitialDir, Application->ExeFolder() + "config/");
  EXPECT_EQ(request.FileName, "pelnor.cfg");
  EXPECT_EQ(request.Filter, "Pelnor config files (*.cfg)|*.cfg");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"pelnor.cfg"});
}

// The existing file holds a comment with a byte above 0x7F, a foreign section, a blank line, a
// lower-case "[radio]" section with a lower-case key, an unknown key, and a stale Telemetry value.
TEST_F(SettingsExport, KeepsForeignLinesAndUpdatesKeysInPlace) {
  const auto file = folder.File("mine.cfg");
  SetText(file,
          "; kept comment caf\xe9\r\n[Foreign]\r\nA=1\r\n\r\n[radio]\r\ncallsign=OLD\r\nMyKey=x\r\n"
          "[Telemetry]\r\nBitsmodule_enable=1\r\n");
  form->Callsign->SetText("SP3ABC");
  Export(file);
  const auto lines = Lines(Text(file));
  ASSERT_GE(lines.size(), 9u);
  // The first seven lines come back in order. Only the value of "callsign" changes, and its
  // spelling is kept as the file had it.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"; kept comment caf\xe9", "[Foreign]", "A=1", "", "[radio]", "callsign=SP3ABC",
                                      "MyKey=x"}));
  // Keys the section lacks are added right after its last existing line, ahead of the next
  // section.
  EXPECT_EQ(lines[7], "SSID=0");
  EXPECT_EQ(lines[8], "TXdelay=250");
  // The stale value is overwritten where it stands rather than added a second time, and the
  // export's warning section appears once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bitsmodule_enable=0"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "[!WARNING]"), 1);

  // Exporting the same state again gives identical bytes, so a second pass adds nothing.
  const std::string once = Text(file);
  Export(file);
  EXPECT_EQ(Text(file), once);

  // A queued nullopt makes the save dialog return no choice. The click then writes nothing and
  // shows no box, even though Callsign changed.
  dialogs.QueueFile(std::nullopt);
  form->Callsign->SetText("OTHER");
  form->Savetofile1->Click();
  EXPECT_EQ(Text(file), once);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"mine.cfg"});
  EXPECT_TRUE(dialogs.boxes.empty());
}

// One conversion case: the text typed into the port edit and the digits expected on its line.
struct IntegerCase {
  const char* text;
  const char* written;  // nullptr: the export stops
  friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

// Runs the conversion test once for each IntegerCase below.
class SettingsExportInteger : public SettingsFileTest, public testing::WithParamInterface<IntegerCase> {};

// A numeric edit that does not convert stops the export before anything is
// written: the error box shows the conversion message, the file stays.
TEST_P(SettingsExportInteger, ConvertsOrStopsWithTheFileUntouched) {
  const auto file = folder.File("a.cfg");
  const std::string before = "[Radio]\r\nCallsign=KEEP\r\n[Gamma]\r\nGamma_units=4\r\n";
  SetText(file, before);
  form->Aprsis2_port->SetText(GetParam().text);
  Export(file);
  // A case that converts must appear exactly once as "Aprsis2_port=" plus its digits. A case that
  // fails must leave the prepared file exactly as before.
  if (GetParam().written) {
    EXPECT_TRUE(dialogs.boxes.empty());
    const auto lines = Lines(Text(file));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("Aprsis2_port=") + GetParam().written), 1);
  } else {
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Error);
    EXPECT_EQ(dialogs.boxes[0].Text, std::string("'") + GetParam().text + "' is not a valid integer value.");
    EXPECT_EQ(Text(file), before);
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.cfg"});
}

// Accepted are leading zeros, a plus sign, leading blanks, "$" hex ("$1F" gives 31), and "0x" hex
// that wraps ("0xffffffff" gives -1), plus the lowest 32-bit value. Refused are empty, letters, a
// trailing blank, a decimal point, 2147483648 (one past the 32-bit maximum) and negative "$" hex.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsExportInteger,
                         testing::Values(IntegerCase{"0080", "80"}, IntegerCase{"+7", "7"},
                                         IntegerCase{"  42", "42"}, IntegerCase{"$1F", "31"},
                                         IntegerCase{"0xffffffff", "-1"},
                                         IntegerCase{"-2147483648", "-2147483648"}, IntegerCase{"", nullptr},
                                         IntegerCase{"abc", nullptr}, IntegerCase{"42 ", nullptr},
                                         IntegerCase{"4.5", nullptr}, IntegerCase{"2147483648", nullptr},
                                         IntegerCase{"-$10", nullptr}));

// A combo box with no selection is written as index -1, and check boxes as 0 or 1. Untouched
// controls keep their defaults, such as Ntp_enable=1.
TEST_F(SettingsExport, IndexAndCheckForms) {
  form->Ptt->SetItemIndex(-1);
  form->Pathn1_areaall->SetChecked(false);
  form->Pathn2_directonly->SetChecked(true);
  form->Uploadpctime->SetChecked(false);
  const auto file = folder.File("a.cfg");
  Export(file);
  const auto lines = Lines(Text(file));
  for (const char* line : {"PTT=-1", "Pathn1_areaall=0", "Pathn2_directonly=1", "Uploadpctime=0", "Ntp_enable=1",
                           "Teleanalog1_source=11", "Packet2rf_filter_type07=0"}) {
    // Each expected line must occur exactly once. The streamed line names the one that failed.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  }
}

// Texts that a read gives back as they stand are written as they stand.
TEST_F(SettingsExport, TextValuesAreWrittenUnchanged) {
  // Inner quotes and a trailing tab need no quoting, and an empty Callsign gives the bare
  // "Callsign=" line.
  form->Beacon3_msg->SetText("a \"quoted\" text\t");
  form->Callsign->SetText("");
  const auto file = folder.File("a.cfg");
  Export(file);
  const auto lines = Lines(Text(file));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Beacon3_msg=a \"quoted\" text\t"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Callsign="), 1);
}

// A text with a line break would add lines of its own to the file: the
// export names the key and leaves the file as it was, or makes none.
TEST_F(SettingsExport, RefusesATextWithALineBreakNamingItsKey) {
  // Pairs an edit with the key name the error box must show for it.
  struct Case {
    TEdit* edit;
    const char* key;
    const char* text;
  };
  // The cases are a lone CR, a CRLF text that would inject a [Radio] section, and a lone LF in an
  // edit on the filter form.
  const Case cases[] = {{form->Aprsis_filter, "Aprsis_filter", "m/40\r"},
                        {form->Beacon3_msg, "Beacon3_msg", "a\r\n[Radio]\r\nCallsign=EVIL"},
                        {filter->Packet2rf_filter_callsign03, "Packet2rf_filter_callsign03", "\nSP"}};
  const std::string before = "[Radio]\r\nCallsign=KEEP\r\n";
  SetText(folder.File("old.cfg"), before);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string saved = c.edit->Text();
    c.edit->SetText(c.text);
    // Each bad text is tried against the existing file and against a new name. Clearing the boxes
    // first means every export must show exactly one box.
    for (const std::string& file : {folder.File("old.cfg"), folder.File("new.cfg")}) {
      dialogs.boxes.clear();
      Export(file);
      ASSERT_EQ(dialogs.boxes.size(), 1u);
      EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Error);
      EXPECT_EQ(dialogs.boxes[0].Text, std::string(c.key) + " holds a line break and cannot be written to " + file + ".");
    }
    // Restoring the edit makes the next case carry only its own line break.
    c.edit->SetText(saved);
  }
  // After all six refusals the old file is unchanged and new.cfg was never created.
  EXPECT_EQ(Text(folder.File("old.cfg")), before);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.cfg"});
}

// Every refused replacement shows the write failure and leaves the old file.
TEST_F(SettingsExport, RefusedWritesLeaveTheOldFile) {
  const std::string before = "[Radio]\r\nCallsign=KEEP\r\n";
  // Runs one export that must fail, with one Error box naming the file. SCOPED_TRACE tags any
  // failure with the situation.
  const auto expectRefused = [&](const std::string& file, const char* situation) {
    SCOPED_TRACE(situation);
    dialogs.boxes.clear();
    Export(file);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Error);
    EXPECT_EQ(dialogs.boxes[0].Text, "Unable to write to " + file + ".");
  };
  SetText(folder.File("a.cfg"), before);
  // The parent in this path is a regular file, so no file can be created below it.
  expectRefused(folder.File("a.cfg/b.cfg"), "path below a file");
  {
    // Inside this block, writes run under a file size limit of 100 bytes, which the test treats as
    // a full disk.
    FileSizeLimit limit(100);
    expectRefused(folder.File("a.cfg"), "full disk");
  }
  // A named pipe exists under the target name but is not a regular file.
  ASSERT_EQ(::mkfifo(folder.File("pipe.cfg").c_str(), 0600), 0);
  expectRefused(folder.File("pipe.cfg"), "pipe");
  EXPECT_EQ(Text(folder.File("a.cfg")), before);
  // None of the three refusals changed a.cfg or left a temporary entry.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a.cfg", "pipe.cfg"}));

  TemporaryFolder locked;
  // Takes an ordinary user's permissions for the locked folder. A root process would ignore the
  // mode bits set below.
  OrdinaryFileUser user(locked.File(""));
  if (!user.Active()) GTEST_SKIP() << "running as root and setfsuid was refused, so permissions do not bind";
  SetText(locked.File("a.cfg"), before);
  ::chmod(locked.File("a.cfg").c_str(), 0444);
  // The file itself is read-only first, then only its folder. Modes are restored after each
  // attempt.
  expectRefused(locked.File("a.cfg"), "read-only file");
  ::chmod(locked.File("a.cfg").c_str(), 0644);
  ::chmod(locked.File("").c_str(), 0555);
  expectRefused(locked.File("a.cfg"), "read-only folder");
  ::chmod(locked.File("").c_str(), 0755);
  EXPECT_EQ(Text(locked.File("a.cfg")), before);
  // No temporary file was left in the locked folder.
  EXPECT_EQ(locked.Entries(), std::vector<std::string>{"a.cfg"});
}

// An existing file larger than the import reads is no settings file: the
// export refuses it before reading it and leaves it as it was. One at the
// bound is read, but the export's keys would make it larger than the bound.
TEST_F(SettingsExport, RefusesAnExistingFileLargerThanTheImportBound) {
  // Captures log records so the "File too large" reason can be checked.
  LogCapture log;
  // Tries one byte over the bound, then exactly the bound.
  for (const std::size_t size : {MaxSettingsFileSize + 1, MaxSettingsFileSize}) {
    SCOPED_TRACE(size);
    const auto file = folder.File("big.cfg");
    std::string before = "[Radio]\r\nCallsign=KEEP\r\n; padding:";
    // Pads with 'p' to exactly size bytes. The comment line keeps the padding inside the file's
    // content.
    before.resize(size, 'p');
    SetText(file, before);
    dialogs.boxes.clear();
    Export(file);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // Over the bound, the export refuses before reading and logs the reason. At the bound, the
    // file is read, but adding keys would pass the bound, so an Information box follows.
    if (size > MaxSettingsFileSize) {
      EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Error);
      EXPECT_EQ(dialogs.boxes[0].Text, "Unable to write to " + file + ".");
      EXPECT_TRUE(log.Has("pelnor.files", {file, "File too large"}));
    } else {
      EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Information);
      EXPECT_EQ(dialogs.boxes[0].Text, TooLargeText(file));
    }
    // Comparing with == keeps a failure from printing two texts of the bound's size.
    EXPECT_TRUE(Text(file) == before);
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"big.cfg"});
}

// Another program's INI file of exactly size bytes, all of whose lines the
// export keeps.
std::string ForeignIniFile(std::size_t size) {
  // Worked example for size 200. The header is 17 bytes and each Entry line is 64. The loop adds a
  // line only while two still fit, so 17 becomes 81 and stops (81+128 > 200). Last then gets
  // 200-81-7 = 112 'v's, where 7 covers "Last=" and CRLF, giving exactly 200 bytes.
  std::string text = "[Other program]\r\n";
  const std::string line = "Entry=" + std::string(56, 'v') + "\r\n";
  while (text.size() + 2 * line.size() <= size) text += line;
  return text + "Last=" + std::string(size - text.size() - 7, 'v') + "\r\n";
}

// Every file the export writes can be imported: a result larger than the
// import's bound is refused before anything is written and the old file
// stays whole; a result at the bound is written and reads back.
TEST_F(SettingsExport, WritesNoFileLargerThanTheImportBound) {
  // Non-default values on both forms. Exporting them alone measures how many bytes the export adds
  // to an empty target.
  form->Callsign->SetText("SP3ABC");
  form->Ptt->SetItemIndex(-1);
  filter->Packet2rf_filter_callsign03->SetText("SP9XYZ");
  Export(folder.File("alone.cfg"));
  const std::size_t exported = Text(folder.File("alone.cfg")).size();
  std::filesystem::remove(folder.File("alone.cfg"));
  std::vector<std::string> states;
  // Records every key's control state so the import at the end can be compared key by key.
  for (const auto& row : SettingsKeys()) states.push_back(ControlState(row, Forms()));

  const auto file = folder.File("other.ini");
  const struct {
    std::size_t size;
    bool written;
  } cases[] = {{MaxSettingsFileSize - 1000, false},
               {MaxSettingsFileSize - exported + 1, false},
               {MaxSettingsFileSize - exported, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string before = ForeignIniFile(c.size);
    ASSERT_EQ(before.size(), c.size);
    SetText(file, before);
    dialogs.boxes.clear();
    Export(file);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"other.ini"});
    if (!c.written) {
      ASSERT_EQ(dialogs.boxes.size(), 1u);
      EXPECT_EQ(dialogs.boxes[0].Kind, TMessageBoxKind::Information);
      EXPECT_EQ(dialogs.boxes[0].Caption, "Information");
      EXPECT_EQ(dialogs.boxes[0].Text, TooLargeText(file));
      EXPECT_TRUE(Text(file) == before);
      continue;
    }
    EXPECT_TRUE(dialogs.boxes.empty());
    const std::string written = Text(file);
    // Reaching the bound exactly shows the export added the same bytes as for the empty target.
    EXPECT_EQ(written.size(), MaxSettingsFileSize);
    EXPECT_TRUE(written.substr(0, before.size()) == before);

    // Fresh forms make the import set every control itself, not inherit values from the export.
    NewForms();
    Import(file);
    EXPECT_TRUE(dialogs.boxes.empty());
    for (std::size_t i = 0; i < SettingsKeys().size(); ++i) {
      EXPECT_EQ(ControlState(SettingsKeys()[i], Forms()), states[i]) << SettingsKeys()[i].Key;
    }
  }
}

TEST_F(SettingsExport, RefusalsLogTheFileAndTheSystemError) {
  LogCapture log;
  // An empty regular file, so the path below it fails with the system's "Not a directory".
  SetText(folder.File("a.cfg"), "");
  Export(folder.File("a.cfg/b.cfg"));
  EXPECT_TRUE(log.Has("pelnor.files", {folder.File("a.cfg/b.cfg"), "Not a directory"}));

  TemporaryFolder locked;
  OrdinaryFileUser user(locked.File(""));
  if (!user.Active()) GTEST_SKIP() << "running as root and setfsuid was refused, so permissions do not bind";
  ::chmod(locked.File("").c_str(), 0555);
  Export(locked.File("a.cfg"));
  ::chmod(locked.File("").c_str(), 0755);
  // Two boxes are expected: the first from the earlier export, the second from this one.
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].Text, "Unable to write to " + locked.File("a.cfg") + ".");
  EXPECT_TRUE(log.Has("pelnor.files", {locked.File("a.cfg"), "Permission denied"}));
  // The failed create left nothing in the read-only folder.
  EXPECT_TRUE(locked.Entries().empty());
}

}  // namespace
