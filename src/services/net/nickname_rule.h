// ns_network::nickname_rule: what a nickname may be. 1 to 16 UTF-16 code units of valid UTF-8,
// without the pipe (the server's answers are pipe-separated, so one would shift every field
// after it), the comma (a ranking row packs the name with the team, split on commas, and a name
// holding one would lose its row), control characters or "<" (shown in rich text it would open a
// tag).
#pragma once

#include <string_view>

namespace ns_network {

class nickname_rule {
 public:
  static constexpr int LENGTH_MIN = 1;
  static constexpr int LENGTH_MAX = 16;

  // UTF-16 code units of UTF-8 text; -1 for text that is not valid UTF-8.
  static int utf16_length(std::string_view in_text);
  static bool is_length_ok(std::string_view in_text);
  // No pipe, no comma, no "<", no control character (C0, DEL, C1).
  static bool is_chars_ok(std::string_view in_text);
  static bool is_valid(std::string_view in_text) { return is_length_ok(in_text) && is_chars_ok(in_text); }
  // The check before a nickname is sent: false with the error notice that names the first rule
  // broken (empty, length, characters).
  static bool check_enable(std::string_view in_text);
};

}  // namespace ns_network
