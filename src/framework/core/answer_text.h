// answer_text: how a server answer's text becomes fields and rows. split strips one leading "\r"
// and "\n" and one trailing "\n", "\r" and "|" (each only when present, in that order) and cuts
// the rest at every "|", keeping empty fields; an empty body, or one with nothing left, gives no
// fields at all (null). read_rows reads one group of rows: from the position after in_index, runs
// of in_width fields up to the field "end" (in_index then names it) or the end of the fields (in_index
// then names the last field read); a row cut short by the end is dropped, and nothing past the
// last field is ever read. No state; any text is safe to give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class answer_text {
 public:
  using fields = std::vector<std::string>;
  using row = std::vector<std::string>;

  // An answer of more than in_max_fields fields gives no fields either (it holds nothing this
  // game reads, and splitting it would cost memory without bound).
  static std::optional<fields> split(std::string_view in_body, std::size_t in_max_fields = SIZE_MAX);
  // Empty for a width below 1 or a negative position.
  static std::vector<row> read_rows(const fields& in_fields, int in_width, int& in_index);
};
