/*
 * Checks one input string against the rules for parsing and writing profile text, and returns an
 * empty string when all hold or a message naming the first broken rule. The input is cut into a
 * text, a section, a key and a value. The text is parsed, written to and parsed again. Each value
 * is compared with what a one-line text holding the same value reads as, so the reader's own rules
 * decide what counts as equal.
 */
#include "profile_properties.h"

#include <algorithm>
#include <vector>

#include "profile_text.h"

namespace {

// Cuts at the first three 0xFF bytes only, so later 0xFF bytes stay in the value:
// "A\xFFB\xFFC\xFFD\xFFE" gives "A", "B", "C" and "D\xFFE". Missing separators leave the later
// parts empty.
std::vector<std::string> Split(const std::string& input) {
  std::vector<std::string> parts(4);
  std::size_t part = 0;
  for (char c : input) {
    if (static_cast<unsigned char>(c) == 0xFF && part < 3) {
      ++part;
    } else {
      parts[part] += c;
    }
  }
  return parts;
}

// What the line "K=value" reads back as once parsed, so written values are judged by the reader's
// own trimming and cutting.
std::string Expected(const std::string& value) {
  return TProfileText("[S]\r\nK=" + value + "\r\n").Read("S", "K", "");
}

// Whether b is a with one line replaced, one line inserted, or two lines
// added at the end: what is left of each after their common first and
// last lines.
bool OneLineChanged(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // The tail count stops at shorter minus head, so the common first and last lines never overlap.
  // For a = [X, Y] and b = [X, Y, "[S]", "K=v"], head is 2 and tail is 0, so 0 lines are removed
  // and 2 are added at the end.
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t head = 0;
  while (head < shorter && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const std::size_t removed = a.size() - head - tail;
  const std::size_t added = b.size() - head - tail;
  if (removed == 1) return added == 1;
  // A write that changes nothing (0 removed, 0 added) is also accepted here.
  return removed == 0 && (added <= 1 || (added == 2 && head == a.size()));
}

}  // namespace

std::string CheckProfileProperties(const std::string& input) {
  const auto parts = Split(input);
  const std::string& section = parts[1];
  const std::string& key = parts[2];
  const std::string& value = parts[3];

  const TProfileText original(parts[0]);
  // Parsing the bytes of a parsed text must give the same lines back.
  if (TProfileText(original.Bytes()).Lines() != original.Lines()) return "rewriting changes the lines";
  if (original.Read(section, key, "").size() > TProfileText::MaxValueLength) return "read longer than the limit";

  // Only a value without a line break can stand on one line, so the others skip this check.
  if (!HasLineBreak(value) && Expected(ValueReadingAs(value)) != CutProfileValue(value)) {
    return "a value written as it reads does not read back as itself";
  }

  TProfileText written(parts[0]);
  // A refused write passes as long as it left the lines untouched; nothing after it is checked.
  if (written.Write(section, key, value) != TProfileWriteResult::Written) {
    return written.Lines() == original.Lines() ? "" : "a refused write changed the text";
  }
  // The sizes are unsigned, so a write that removes lines wraps to a huge number and also fails
  // here.
  const auto grown = written.Lines().size() - original.Lines().size();
  if (grown > 2) return "a write added more than two lines";
  if (!OneLineChanged(original.Lines(), written.Lines())) return "a write changed more than its own line";
  const TProfileText reread(written.Bytes());
  // The default names no possible real value, so a missing key cannot pass as an empty value.
  if (reread.Read(section, key, "\x01missing") != Expected(value)) return "the written value does not read back";
  if (written.Read(section, key, "\x01missing") != Expected(value)) return "the text's index misses the write";
  // The index kept up by the write places the next write as a fresh parse does.
  TProfileText again(written.Bytes());
  // Both texts get the same second write, one through the index kept by the first write and one
  // through a fresh parse, and their bytes must match.
  written.Write(section, key + "2", value);
  again.Write(section, key + "2", value);
  if (written.Bytes() != again.Bytes()) return "the index kept by a write differs from a fresh parse";

  // Every other key of the original reads as before, in the written
  // section and in one other.
  for (const auto& line : original.Lines()) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string other = line.substr(0, equals);
    // Whether the reader takes this line's key for the written key, decided by parsing a one-line
    // text rather than by string compare.
    const bool sameKey = TProfileText("[S]\r\n" + other + "=x\r\n").Read("S", key, "") == "x";
    for (const std::string& name : {section, std::string("S")}) {
      // Likewise for the section. The written section always matches itself, so only other keys
      // are checked there; for "S" it depends on the written section.
      const bool sameSection = TProfileText("[" + name + "]\r\nK=x\r\n").Read(section, "K", "") == "x";
      if (sameKey && sameSection) continue;
      if (original.Read(name, other, "\x01") != reread.Read(name, other, "\x01")) return "a write changed another key";
    }
  }
  // An empty result means every rule held.
  return "";
}
