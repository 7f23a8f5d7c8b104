/*
 * Puts a page index into a log line format, bounded to 160 bytes.
 */
#include "transfer_log_lines.h"

#include <cstdio>

std::string PageLine(const char* format, std::uint32_t page) {
  char line[160];
  std::snprintf(line, sizeof line, format, static_cast<int>(page));
  return line;
}
