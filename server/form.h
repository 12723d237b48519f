// The form fields of one request, read by name. Both encodings of a text form are taken: URL
// encoding is parsed strictly here (malformed escapes, bytes that are not UTF-8 and names given
// twice are refused), multipart parts arrive already split. The readers throw bad_request for a
// missing or malformed field, so a handler reads what it needs in one line per field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw_server {

class form {
 public:
  // The game sends a handful of fields; a form of many more is refused rather than searched.
  static constexpr std::size_t MAX_FIELDS = 64;

  static form parse_urlencoded(std::string_view in_body);

  // Adds one field; a name already present, or one that is not letters, digits and "_", is refused.
  void add(std::string in_name, std::string in_value);

  // The field's value, or null when absent.
  const std::string* find(std::string_view in_name) const;
  // A present, non-empty field (the client never sends empty values) of at most in_max bytes.
  const std::string& text(std::string_view in_name, std::size_t in_max = 256) const;
  // text() limited to printable ASCII without "|" (ids, versions, codes that answers echo).
  const std::string& token_text(std::string_view in_name, std::size_t in_max = 64) const;
  // A decimal 64-bit integer, as the client sends numbers.
  std::int64_t number(std::string_view in_name) const;
  // number() within [in_min, in_max].
  std::int64_t number_in(std::string_view in_name, std::int64_t in_min, std::int64_t in_max) const;

  std::size_t size() const { return fields_.size(); }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// The URL-encoded form of fields in order, every byte but the unreserved ones percent-encoded, as
// the game's client sends them (the control command and the tests post with it).
std::string encode_form(const std::vector<std::pair<std::string, std::string>>& in_fields);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool is_utf8(std::string_view in_text);
// The length of well-formed UTF-8 in UTF-16 code units, as the client counts nickname lengths.
std::size_t utf16_length(std::string_view in_text);
// Whether the text is standard base64 with padding, in its canonical form.
bool is_base64(std::string_view in_text);

}  // namespace tw_server
