/*
 * The constructor splits the bytes into a list of lines and indexes it by iterators: where each
 * section's first occurrence ends, and where each key's value starts. Write either replaces text
 * on an indexed line or inserts a line and updates both indexes. List iterators stay valid across
 * inserts, so earlier index entries keep pointing at their lines.
 */
#include "profile_text.h"

#include <optional>
#include <string_view>

#include "integer_conversion.h"
#include "profile_lines.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool WritableSectionName(const std::string& name) {
  return !name.empty() && !HasLineBreak(name) && name.find(']') == std::string::npos && TrimWhiteSpace(name) == name;
}

bool WritableKeyName(const std::string& name) {
  return !name.empty() && !HasLineBreak(name) && name.find('=') == std::string::npos &&
         name.front() != ';' && name.front() != '[' && TrimWhiteSpace(name) == name;
}

}  // namespace

TProfileText::TProfileText(const std::string& bytes) {
  std::size_t start = 0;
  while (bytes.compare(start, ByteOrderMark.size(), ByteOrderMark) == 0) start += ByteOrderMark.size();
  while (start < bytes.size()) {
    auto end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines_.emplace_back(bytes, start, end - start);
    // CR LF steps over two bytes, a lone CR or LF over one. A final break adds no empty line, so
    // "a\r\n" is one line.
    start = bytes.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
  }

  std::optional<std::string> section;
  TLine* sectionEnd = nullptr;  // while in the first occurrence of the section
  for (auto line = lines_.begin(); line != lines_.end(); ++line) {
    if (auto name = SectionName(*line)) {
      section = LowerProfileName(*name);
      const auto [entry, first] = sectionEnds_.try_emplace(*section, line);
      // Only a section's first occurrence gets an end pointer. Map nodes don't move, so the
      // pointer stays valid as later names are added.
      sectionEnd = first ? &entry->second : nullptr;
    } else if (section) {
      // Every line of the first occurrence, blank or comment lines too, moves its end forward;
      // lines before any header are skipped.
      if (sectionEnd) *sectionEnd = line;
      if (auto keyLine = KeyLine(*line)) {
        // The first key line of a name wins, across every occurrence of the section.
        keys_.try_emplace({*section, LowerProfileName(keyLine->name)}, TKeyPlace{line, keyLine->valueStart});
      }
    }
  }
}

std::string TProfileText::Read(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const {
  const auto found = keys_.find({LowerProfileName(section), LowerProfileName(key)});
  return CutProfileValue(found != keys_.end() ? ProfileValue(*found->second.line, found->second.valueStart)
                                              : defaultValue);
}

std::int32_t TProfileText::ReadInteger(const std::string& section, const std::string& key,
                                       std::int32_t defaultValue) const {
  return TryStrToInt(Read(section, key, "")).value_or(defaultValue);
}

bool TProfileText::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const {
  // The default goes in as 1 or 0, and any value but 0, such as "2", reads true.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

TProfileWriteResult TProfileText::Write(const std::string& section, const std::string& key,
                                        const std::string& value) {
  if (HasLineBreak(value)) return TProfileWriteResult::LineBreakInValue;
  if (!WritableSectionName(section) || !WritableKeyName(key)) return TProfileWriteResult::NameRefused;
  std::pair names{LowerProfileName(section), LowerProfileName(key)};
  if (const auto found = keys_.find(names); found != keys_.end()) {
    // Only the text after '=' is replaced, so the name and the spacing around it stay as found.
    found->second.line->replace(found->second.valueStart, std::string::npos, value);
    return TProfileWriteResult::Written;
  }
  auto end = sectionEnds_.find(names.first);
  if (end == sectionEnds_.end()) {
    lines_.push_back("[" + section + "]");
    end = sectionEnds_.emplace(names.first, std::prev(lines_.end())).first;
  }
  // The end moves to the new line, so keys added one after another keep their order.
  end->second = lines_.insert(std::next(end->second), key + "=" + value);
  keys_.emplace(std::move(names), TKeyPlace{end->second, key.size() + 1});
  return TProfileWriteResult::Written;
}

std::string TProfileText::Bytes() const {
  std::string bytes;
  for (const auto& line : lines_) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

std::vector<std::string> TProfileText::Lines() const { return {lines_.begin(), lines_.end()}; }
