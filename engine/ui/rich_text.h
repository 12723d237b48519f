// The toolkit's rich-text tags: <color=#RRGGBB[AA]> or a colour name, <size=N>, <b>, <i>, each
// closed by its </...> tag. parse() splits a text into runs of one style; a tag that is not
// well-formed, or a closing tag that does not match the innermost open one, stays as literal
// text, and tags left open run to the end. strip() is the text a player reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine::ui {

class rich_text {
 public:
  struct run {
    std::string text;
    std::optional<color> run_color;
    std::optional<int> size;
    bool bold = false;
    bool italic = false;
    bool operator==(const run&) const = default;
  };

  static std::vector<run> parse(std::string_view text);
  static std::string strip(std::string_view text);
  // The colour of a tag value: "#RRGGBB", "#RRGGBBAA" or one of the named colours
  // (black, blue, green, red, white, yellow, ...); nullopt otherwise.
  static std::optional<color> parse_color(std::string_view value);
};

}  // namespace engine::ui
