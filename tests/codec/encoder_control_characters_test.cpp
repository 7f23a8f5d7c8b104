// A control character in a text setting, however it came there, is
// refused with the setting's forbidden-characters message before any of
// the text reaches the image.
#include <QLineEdit>

#include "codec_fixture.h"
#include "exception.h"

namespace {

struct ByteCase {
  unsigned char byte;
  bool refused;
};

void PrintTo(const ByteCase& c, std::ostream* os) { *os << PrintableText(std::string(1, char(c.byte))); }

// The edges of the two control ranges, 0x00-0x1F and 0x7F-0x9F.
const ByteCase Bytes[] = {
    {0x00, true},  {0x09, true},  {0x0A, true},  {0x0D, true},  {0x1F, true},  {0x20, false},
    {0x7E, false}, {0x7F, true},  {0x80, true},  {0x85, true},  {0x9F, true},  {0xA0, false},
    {0xE9, false}, {0xFF, false},
};

class EncoderControlCharacter : public CodecTest, public testing::WithParamInterface<ByteCase> {};

TEST_P(EncoderControlCharacter, InATextIsRefusedAndNeverStored) {
  const ByteCase& c = GetParam();
  constexpr std::size_t TeletitleOffset = 1462;
  const std::string title = std::string("Te") + char(c.byte) + "st";
  form->Teletitle->SetText(title);

  if (!c.refused) {
    ASSERT_EQ(Encode(), 1);
    EXPECT_EQ(Bytes(TeletitleOffset, title.size() + 1), title + '\0');
    return;
  }
  form->WU_rapidfirerate->SetText("x");  // reading on would raise the conversion error
  EXPECT_EQ(Encode(), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Telemetry project title - forbidden characters."});
  EXPECT_EQ(Bytes(TeletitleOffset, title.size() + 1), std::string(title.size() + 1, '\0'));
}

INSTANTIATE_TEST_SUITE_P(Edges, EncoderControlCharacter, testing::ValuesIn(Bytes));

struct NamedRefusal {
  const char* control;
  std::string text;
  const char* message;
  std::size_t offset;  // where the text would go: it stays clear
};

void PrintTo(const NamedRefusal& r, std::ostream* os) { *os << r.control << " '" << PrintableText(r.text) << "'"; }

// Each way a text reaches the image: call signs of the three procedures,
// upper-cased and plain texts, in records and alone.
const NamedRefusal NamedRefusals[] = {
    {"Callsign", "SQ9Z\t7", "Callsign - forbidden characters.", 14},
    {"Beacon3_dest_string", "AP\x85", "Beacon 3 destination - forbidden characters.", 724},
    {"Beacon3_path_string", "WIDE\x01", "Beacon 3 path - forbidden characters.", 724 + 7},
    {"Callfilter_callsign4", "SP\x7F", "Callsign filter 4 - forbidden characters.", 1329 + 3 * 7},
    {"Packet2rf_filter_callsign12", std::string("SP\0", 3), "APRS-IS packets to RF filter 12 - forbidden characters.",
     492},
    {"Pathn2_name", "W\x9F", "Path(n-N) 2 - forbidden characters.", 1228 + 9},
    {"Aprsis_user", "sq9z\x1B", "Username - forbidden characters.", 106},
    {"Aprsis_filter", "r/52/16/50\r", "APRS-IS server filter settings - forbidden characters.", 243},
    {"Beacon5_msg", "Hello\n", "Beacon 5 message - forbidden characters.", 892 + 18},
    {"WU_password", "pa\tss", "Password - forbidden characters.", 1910},
};

class EncoderControlCharacterNamed : public CodecTest, public testing::WithParamInterface<NamedRefusal> {};

TEST_P(EncoderControlCharacterNamed, NamesTheSetting) {
  const NamedRefusal& r = GetParam();
  form->WU_rapidfirerate->SetText("x");
  ControlsOfImage(*form, *filter).edits.at(r.control)->SetText(r.text);
  EXPECT_EQ(Encode(), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{r.message});
  EXPECT_EQ(Bytes(r.offset, r.text.size()), std::string(r.text.size(), '\0'));
}

INSTANTIATE_TEST_SUITE_P(EachWayIn, EncoderControlCharacterNamed, testing::ValuesIn(NamedRefusals));

// Whatever edit holds it, a control character gives no image: a text is
// refused with its message, a number does not convert, a position or a
// filter SSID is refused by its own check.
TEST_F(EncoderControlCharacterNamed, NoEditCarriesOneIntoAnImage) {
  for (const auto& [name, edit] : ControlsOfImage(*form, *filter).edits) {
    const std::string kept = edit->Text();
    for (const char* character : {"\t", "\x1F", "\x85"}) {
      edit->SetText(kept.substr(0, 1) + character);
      dialogs.boxes.clear();
      try {
        EXPECT_EQ(Encode(), 0) << name;
        EXPECT_EQ(dialogs.boxes.size(), 1u) << name;
      } catch (const EConvertError&) {
      }
    }
    edit->SetText(kept);
  }
}

// An accessibility client inserts text the way QLineEdit::insert does,
// line break and all.
TEST_F(EncoderControlCharacterNamed, TextInsertedByAnAccessibilityClientIsRefused) {
  auto* edit = static_cast<QLineEdit*>(form->Callsign->Widget());
  edit->clear();
  edit->insert(QStringLiteral("C\nD€"));
  ASSERT_NE(form->Callsign->Text().find('\n'), std::string::npos);

  EXPECT_EQ(Encode(), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Callsign - forbidden characters."});
  EXPECT_EQ(Bytes(14, 7), std::string(7, '\0'));
}

}  // namespace
