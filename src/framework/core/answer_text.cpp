/*
 * Cuts a server answer into fields and then reads groups of fixed-width rows out of them.
 * read_rows moves in_index forward, so a later call with the same index carries on behind the
 * group just read.
 */
#include "src/framework/core/answer_text.h"

#include <algorithm>

std::optional<answer_text::fields> answer_text::split(std::string_view in_body, std::size_t in_max_fields) {
  if (!in_body.empty() && in_body.front() == '\r') in_body.remove_prefix(1);
  if (!in_body.empty() && in_body.front() == '\n') in_body.remove_prefix(1);
  if (!in_body.empty() && in_body.back() == '\n') in_body.remove_suffix(1);
  if (!in_body.empty() && in_body.back() == '\r') in_body.remove_suffix(1);
  if (!in_body.empty() && in_body.back() == '|') in_body.remove_suffix(1);
  if (in_body.empty()) return std::nullopt;
  // Counted before any field is stored, so an answer over the limit is refused early. "a||" loses
  // one bar in the trimming above and counts as two fields, "a" and an empty one.
  const std::size_t count = static_cast<std::size_t>(std::count(in_body.begin(), in_body.end(), '|')) + 1;
  if (count > in_max_fields) return std::nullopt;
  fields out;
  out.reserve(count);
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = in_body.find('|', start);
    if (bar == std::string_view::npos) {
      out.emplace_back(in_body.substr(start));
      return out;
    }
    out.emplace_back(in_body.substr(start, bar - start));
    start = bar + 1;
  }
}

std::vector<answer_text::row> answer_text::read_rows(const fields& in_fields, int in_width, int& in_index) {
  std::vector<row> rows;
  if (in_width < 1 || in_index < 0) return rows;
  const std::size_t count = in_fields.size();
  std::size_t at = static_cast<std::size_t>(in_index);
  while (at + 1 < count) {
    // With width 2, index 0 and the fields h, a, b, c, d, end, the rows are (a, b) and (c, d) and
    // the index becomes 5. "end" closes the group only where a row would start; inside a row it is
    // data.
    if (in_fields[at + 1] == "end") {
      ++at;
      break;
    }
    const std::size_t width = static_cast<std::size_t>(in_width);
    // The loop condition keeps at + 1 below count, so this unsigned subtraction cannot wrap.
    if (count - (at + 1) < width) {
      at = count - 1;  // a row cut short: dropped, the position on the last field
      break;
    }
    rows.emplace_back(in_fields.begin() + static_cast<std::ptrdiff_t>(at + 1),
                      in_fields.begin() + static_cast<std::ptrdiff_t>(at + 1 + width));
    at += width;
  }
  in_index = static_cast<int>(at);
  return rows;
}
