/*
 * Tests TProfileText, a reader and editor for INI-style text. Read looks up a key in a section and
 * returns the value or the given default; ReadInteger and ReadBool convert that value;
 * ValueReadingAs gives the form of a text that reads back unchanged; Write replaces or inserts a
 * key, and Bytes returns the whole text after it. Tables of cases drive parameterized tests, and
 * each case prints only its name, both through PrintTo and through the name generator given to
 * INSTANTIATE_TEST_SUITE_P. The write tests check the result code and the full text after the
 * write, and that a refused write leaves the text exactly as it was.
 */
#include "profile_text.h"

#include <gtest/gtest.h>

namespace {

// One read case: the whole file text, the section and key looked up, and the value expected. An
// expected "DEFAULT" means the lookup found nothing, because the test passes "DEFAULT" as the
// default.
struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
  // Without this, gtest would print the raw bytes of the case, including CRs and byte-order marks;
  // with it, a failing case is shown by its name only.
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FollowsTheReaderRules) {
  const auto& c = GetParam();
  // Each case parses its own TProfileText. The non-empty default tells a miss apart from a key
  // whose value is empty, as in empty_value_is_empty.
  EXPECT_EQ(TProfileText(c.file).Read(c.section, c.key, "DEFAULT"), c.expected);
}

// Worked examples: only_blanks_trimmed turns " \t m/40 \t " into "\t m/40 \t", because only spaces
// are trimmed and tabs stay. one_pair_only strips a single outer pair, so ""x"" reads as "x" with
// its quotes. In lone_cr_ends_a_line the bare CR ends the value at "a". Byte-order marks are
// skipped only at the very start of the text, including two in a row there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(
        ReadCase{"plain", "[Radio]\r\nCallsign=NOCALL\r\n", "Radio", "Callsign", "NOCALL"},
        ReadCase{"names_ignore_case", "[radio]\r\ncallsign=X1\r\n", "RADIO", "CallSign", "X1"},
        ReadCase{"lf_only_lines", "[Radio]\nCallsign=X2\n", "Radio", "Callsign", "X2"},
        ReadCase{"last_line_unterminated", "[Radio]\r\nCallsign=X3", "Radio", "Callsign", "X3"},
        ReadCase{"blanks_trimmed", "[R]\r\nK=   abc def  \r\n", "R", "K", "abc def"},
        ReadCase{"tabs_kept", "[R]\r\nK=\tm/40\t\r\n", "R", "K", "\tm/40\t"},
        ReadCase{"only_blanks_trimmed", "[R]\r\nK= \t m/40 \t \r\n", "R", "K", "\t m/40 \t"},
        ReadCase{"quotes_inside_tabs_kept", "[R]\r\nK=\t'x'\t\r\n", "R", "K", "\t'x'\t"},
        ReadCase{"blanks_around_name", "  [ R ]  \r\n  K  =v\r\n", "R", "K", "v"},
        ReadCase{"double_quotes", "[R]\r\nK=\" a b \"\r\n", "R", "K", " a b "},
        ReadCase{"single_quotes", "[R]\r\nK='x'\r\n", "R", "K", "x"},
        ReadCase{"one_pair_only", "[R]\r\nK=\"\"x\"\"\r\n", "R", "K", "\"x\""},
        ReadCase{"mismatched_quotes_kept", "[R]\r\nK=\"x'\r\n", "R", "K", "\"x'"},
        ReadCase{"lone_quote_kept", "[R]\r\nK=\"\r\n", "R", "K", "\""},
        ReadCase{"empty_value_is_empty", "[R]\r\nK=\r\n", "R", "K", ""},
        ReadCase{"everything_after_first_equals", "[R]\r\nK=a=b\r\n", "R", "K", "a=b"},
        ReadCase{"missing_key", "[R]\r\nJ=1\r\n", "R", "K", "DEFAULT"},
        ReadCase{"missing_section", "[S]\r\nK=1\r\n", "R", "K", "DEFAULT"},
        ReadCase{"key_of_other_section", "[S]\r\nK=1\r\n[R]\r\n", "R", "K", "DEFAULT"},
        ReadCase{"key_before_any_section", "K=1\r\n[R]\r\n", "R", "K", "DEFAULT"},
        ReadCase{"comment_is_no_key", "[R]\r\n;K=1\r\n", "R", "K", "DEFAULT"},
        ReadCase{"first_of_repeated_keys", "[R]\r\nK=1\r\nK=2\r\n", "R", "K", "1"},
        ReadCase{"repeated_section", "[R]\r\nA=1\r\n[S]\r\n[r]\r\nK=2\r\n", "R", "K", "2"},
        ReadCase{"bytes_unchanged", "[R]\r\nK=caf\xe9\x01\x7f\r\n", "R", "K", "caf\xe9\x01\x7f"},
        ReadCase{"lone_cr_ends_a_line", "[R]\r\nK=a\rb=2\r\n", "R", "K", "a"},
        ReadCase{"cr_only_lines", "[R]\rA=1\rK=2\r", "R", "K", "2"},
        ReadCase{"cr_before_cr_lf", "[R]\r\r\nK=3\r\r\n", "R", "K", "3"},
        ReadCase{"byte_order_mark_at_start", "\xEF\xBB\xBF[R]\r\nK=4\r\n", "R", "K", "4"},
        ReadCase{"byte_order_mark_elsewhere", "[R]\r\n\xEF\xBB\xBFK=5\r\n", "R", "K", "DEFAULT"},
        ReadCase{"repeated_byte_order_mark", "\xEF\xBB\xBF\xEF\xBB\xBF[R]\r\nK=6\r\n", "R", "K", "6"}),
    [](const auto& info) { return info.param.name; });

// The limit applies to the read value and to the default. The 3000 quoted v's read as 2047 v's
// with no quote left, and a default of 2048 d's comes back as 2047 d's.
TEST(ProfileRead, CutsAt2047Characters) {
  const std::string file = "[R]\r\nK=\"" + std::string(3000, 'v') + "\"\r\n";
  EXPECT_EQ(TProfileText(file).Read("R", "K", ""), std::string(2047, 'v'));
  // An empty text has no section at all, so the default is what gets returned, and it is cut as
  // well.
  EXPECT_EQ(TProfileText("").Read("R", "K", std::string(2048, 'd')), std::string(2047, 'd'));
}

// "$1F" reads as hex 31. " -7 " is trimmed to -7. "4.5", an empty value and a missing key all give
// the default 9. For ReadBool, 2 reads true and 0 reads false; the "yes" case passes a default of
// true, so it shows only that the result is true.
TEST(ProfileRead, NumbersByTheIntegerConversion) {
  const TProfileText text("[R]\r\nHex=$1F\r\nNeg= -7 \r\nBad=4.5\r\nEmpty=\r\nTwo=2\r\nZero=0\r\nYes=yes\r\n");
  EXPECT_EQ(text.ReadInteger("R", "Hex", 9), 31);
  EXPECT_EQ(text.ReadInteger("R", "Neg", 9), -7);
  EXPECT_EQ(text.ReadInteger("R", "Bad", 9), 9);
  EXPECT_EQ(text.ReadInteger("R", "Empty", 9), 9);
  EXPECT_EQ(text.ReadInteger("R", "Missing", 9), 9);
  EXPECT_TRUE(text.ReadBool("R", "Two", false));
  EXPECT_FALSE(text.ReadBool("R", "Zero", true));
  EXPECT_TRUE(text.ReadBool("R", "Yes", true));
}

// What the export writes for a text: the text, or the text in double
// quotes where a read would change it.
TEST(ProfileValueReadingAs, ReadsBackAsTheText) {
  // Each pair is a text and the form ValueReadingAs writes for it. Texts with a leading or
  // trailing space, or wrapped in a matching pair of quotes, get double quotes, because a read
  // would otherwise trim or unquote them. Tabs, a lone quote and mismatched quotes are left bare.
  // For example, "'q'" becomes "\"'q'\"", and a read strips only the outer double pair.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},         {"a \"b\" c", "a \"b\" c"},     {"\t x \t", "\t x \t"},
      {"\"", "\""},               {"'", "'"},                   {"\"x'", "\"x'"},
      {"", ""},                   {" ", "\" \""},               {" lead", "\" lead\""},
      {"trail ", "\"trail \""},   {"\"q\"", "\"\"q\"\""},       {"'q'", "\"'q'\""},
      {"\"\"", "\"\"\"\""},         {"\" \"", "\"\" \"\""}};
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(ValueReadingAs(text), written) << text;
    // This round-trips the text: the written form goes into a file as a value, and the read must
    // give back the original text.
    EXPECT_EQ(TProfileText("[R]\r\nK=" + written + "\r\n").Read("R", "K", "DEFAULT"), text) << text;
  }
}

// One write case: the text before the write, the section, key and value written, and the exact
// text expected after it.
struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
  friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, FollowsTheWriterRules) {
  const auto& c = GetParam();
  TProfileText text(c.before);
  // ASSERT stops the case here, so a refused write is not also reported as a byte mismatch.
  ASSERT_EQ(text.Write(c.section, c.key, c.value), TProfileWriteResult::Written);
  // Bytes returns the whole text. junk_and_bytes_kept shows that LF-only lines come out as CRLF,
  // while junk lines and non-ASCII bytes pass through unchanged.
  EXPECT_EQ(text.Bytes(), c.after);
}

// A new key goes after the last line that belongs to its section, even when that line is a blank
// or a comment placed before the next section. With repeated sections, the first one gets the key.
// A missing section is added at the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        WriteCase{"new_file", "", "Radio", "Callsign", "NOCALL", "[Radio]\r\nCallsign=NOCALL\r\n"},
        WriteCase{"replaces_in_place", "[R]\r\nA=1\r\nK=old\r\nB=2\r\n", "R", "K", "new",
                  "[R]\r\nA=1\r\nK=new\r\nB=2\r\n"},
        WriteCase{"keeps_key_spelling_of_file", "[r]\r\n k =old\r\n", "R", "K", "new", "[r]\r\n k =new\r\n"},
        WriteCase{"appends_after_last_line_of_section", "[R]\r\nA=1\r\n\r\n;about S\r\n[S]\r\nB=2\r\n", "R", "K",
                  "v", "[R]\r\nA=1\r\n\r\n;about S\r\nK=v\r\n[S]\r\nB=2\r\n"},
        WriteCase{"appends_after_comment_ending_the_file", "[R]\r\nA=1\r\n; last\r\n", "R", "K", "v",
                  "[R]\r\nA=1\r\n; last\r\nK=v\r\n"},
        WriteCase{"appends_to_first_of_repeated_sections", "[R]\r\nA=1\r\nno equals\r\n[S]\r\n[R]\r\nB=2\r\n", "R",
                  "K", "v", "[R]\r\nA=1\r\nno equals\r\nK=v\r\n[S]\r\n[R]\r\nB=2\r\n"},
        WriteCase{"section_without_keys", "[R]\r\n[S]\r\n", "R", "K", "v", "[R]\r\nK=v\r\n[S]\r\n"},
        WriteCase{"new_section_at_end", "; comment\r\n[S]\r\nB=2\r\n", "R", "K", "v",
                  "; comment\r\n[S]\r\nB=2\r\n[R]\r\nK=v\r\n"},
        WriteCase{"value_not_quoted", "", "R", "K", " \"x\" ", "[R]\r\nK= \"x\" \r\n"},
        WriteCase{"empty_value", "[R]\r\nK=x\r\n", "R", "K", "", "[R]\r\nK=\r\n"},
        WriteCase{"junk_and_bytes_kept", "junk line\n[R]\nno equals\n;caf\xe9\nK=1\n", "R", "K", "2",
                  "junk line\r\n[R]\r\nno equals\r\n;caf\xe9\r\nK=2\r\n"}),
    [](const auto& info) { return info.param.name; });

// Each row is refused with the result shown. Rows with CR or LF in the value give
// LineBreakInValue. Rows whose section or key contains a line break or ']', is empty, contains
// '=', or starts with ';' or a space give NameRefused.
TEST(ProfileWrite, RefusesWhatWouldNotReadBackAndChangesNothing) {
  constexpr auto LineBreak = TProfileWriteResult::LineBreakInValue;
  constexpr auto Name = TProfileWriteResult::NameRefused;
  const std::string before = "[R]\r\nK=1\r\n";
  for (const auto& [section, key, value, result] :
       std::vector<std::tuple<std::string, std::string, std::string, TProfileWriteResult>>{
           {"R", "K", "a\r\nX=injected", LineBreak}, {"R", "K", "a\nb", LineBreak}, {"R", "K", "a\r", LineBreak},
           {"R\n", "K", "v", Name}, {"R]", "K", "v", Name}, {"", "K", "v", Name}, {"R", "", "v", Name},
           {"R", "K=", "v", Name}, {"R", ";K", "v", Name}, {"R", " K", "v", Name}}) {
    TProfileText text(before);
    EXPECT_EQ(text.Write(section, key, value), result) << section << "/" << key;
    // A refusal must leave every byte of the text as it was before the write.
    EXPECT_EQ(text.Bytes(), before);
  }
}

}  // namespace
