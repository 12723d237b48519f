// The text of one answer in the client's wire form: "|" before every field, so the fields read
// from position 1 on, and "end" closing each group of rows. Fields never hold "|" (the handlers
// take only texts that cannot), and the last field is never empty: the client strips one trailing
// "|" before it splits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw_server {

class answer {
 public:
  static constexpr std::string_view END = "end";

  answer& add(std::string_view in_field) {
    text_.push_back('|');
    text_.append(in_field);
    return *this;
  }
  answer& add(std::int64_t in_number) { return add(std::string_view(std::to_string(in_number))); }
  answer& add(int in_number) { return add(static_cast<std::int64_t>(in_number)); }
  // Closes a group of rows (an empty group is "end" alone).
  answer& end() { return add(END); }

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace tw_server
