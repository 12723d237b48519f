// Server answers as a hostile server may send them: the split into fields, then groups of rows
// of every width the game reads, one after another as the answer handlers read them. Checks that
// no field holds the separator and that every position stays on a field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/framework/core/answer_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the widths of the groups read; the rest is the answer.
  const std::uint8_t widths = data[0];
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto fields = answer_text::split(body);
  if (!fields) return 0;
  if (fields->empty()) std::abort();
  for (const auto& f : *fields) {
    if (f.find('|') != std::string_view::npos) std::abort();
  }
  int at = 1;
  for (int group = 0; group < 4; ++group) {
    const int width = 1 + ((widths >> (2 * group)) & 3);
    const int before = at;
    const auto rows = answer_text::read_rows(*fields, width, at);
    const int last = static_cast<int>(fields->size()) - 1;
    if (before < last ? (at < before || at > last) : at != before) std::abort();
    for (const auto& r : rows) {
      if (r.size() != static_cast<std::size_t>(width)) std::abort();
    }
  }
  return 0;
}
