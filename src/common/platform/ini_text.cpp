/*
 * One forward scan finds both a key's value and the place where a missing key belongs. Reading
 * returns the value as a view into the caller's text, so it lasts only as long as that text does.
 * Changing replaces just those bytes, or else inserts a line at the section's end or appends a new
 * section.
 */
#include "common/platform/ini_text.hpp"

#include "common/text.hpp"

namespace kalvetra {
namespace {

struct location {
  std::optional<std::string_view> value;   // within the text
  std::optional<std::size_t> section_end;  // just past the section's last line that is not blank
};

location locate(std::string_view text, std::string_view section, std::string_view key) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  location found;
  bool inside = false;
  // A mark left in place would keep a header on the first line from starting with '['.
  std::size_t next = text.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
  while (next < text.size()) {
    const std::size_t start = next;
    // Without a final newline, find() gives npos and next becomes text.size(), which ends the
    // loop.
    next = std::min(text.find('\n', start), text.size() - 1) + 1;
    const std::string_view line = trim(text.substr(start, next - start));

    if (line.starts_with('[')) {
      inside = equal_ignoring_case(trim(line.substr(1, line.find(']') - 1)), section);
    }
    if (!inside || line.empty()) continue;
    found.section_end = next;
    const std::size_t equals = line.find('=');
    if (equals != line.npos && equal_ignoring_case(trim(line.substr(0, equals)), key)) {
      found.value = trim(line.substr(equals + 1));
      break;
    }
  }
  return found;
}

}  // namespace

std::optional<std::string_view> ini_value(std::string_view text, std::string_view section,
                                          std::string_view key) {
  return locate(text, section, key).value;
}

std::string with_ini_value(std::string text, std::string_view section, std::string_view key,
                           std::string_view value) {
  const location found = locate(text, section, key);
  if (found.value) {
    // An empty value is still a view just past its '=', so the offset holds for it too.
    return text.replace(found.value->data() - text.data(), found.value->size(), value);
  }

  const std::string_view newline = text.find("\r\n") == text.npos ? "\n" : "\r\n";
  const std::size_t place = found.section_end.value_or(text.size());
  std::string lines;
  if (place > 0 && text[place - 1] != '\n') lines.append(newline);
  if (!found.section_end) lines.append("[").append(section).append("]").append(newline);
  lines.append(key).append("=").append(value).append(newline);
  return text.insert(place, lines);
}

}  // namespace kalvetra
