/*
 * Picks the way to read a body from its content type, collects it under one size limit and builds
 * the form from it. The declared length is checked first, then the bytes that really arrive are
 * counted, so a missing or false header does not lift the limit.
 */
#include "server/form_reader.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "server/bad_request.h"

namespace tw_server {

namespace {

// in_prefix must be lower case, since only in_text is folded. Matching a prefix lets parameters
// such as a boundary follow the type.
bool starts_with_ci(const std::string& in_text, std::string_view in_prefix) {
  if (in_text.size() < in_prefix.size()) return false;
  for (std::size_t i = 0; i < in_prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(in_text[i])) != in_prefix[i]) return false;
  return true;
}

}  // namespace

form read_form(const form_source& in_source, std::size_t in_max_body) {
  if (in_source.target.find('?') != std::string::npos)
    throw bad_request("request fields go in the body, never in the URL");
  const auto too_large = [in_max_body] {
    return bad_request("the body is larger than the " + std::to_string(in_max_body) + " bytes this server takes", 413);
  };
  std::uint64_t length = 0;
  const std::string& length_text = in_source.content_length;
  // An absent, unreadable or overflowing header leaves length at 0, and the counting below
  // decides.
  std::from_chars(length_text.data(), length_text.data() + length_text.size(), length);
  if (length > in_max_body) {
    in_source.read([](const char*, std::size_t) { return true; });
    throw too_large();
  }
  std::size_t received = 0;
  if (starts_with_ci(in_source.content_type, "multipart/form-data")) {
    std::vector<std::pair<std::string, std::string>> parts;
    const bool read = in_source.read_parts(
        [&](const std::string& in_name) {
          parts.emplace_back(in_name, std::string());
          return true;
        },
        [&](const char* data, std::size_t size) {
          received += size;
          // A value piece before any part name has nowhere to go, so the reading stops.
          if (parts.empty() || received > in_max_body) return false;
          parts.back().second.append(data, size);
          return true;
        });
    // Going over the limit also makes read false, so this test comes first to answer 413 and not
    // 400.
    if (received > in_max_body) throw too_large();
    if (!read) throw bad_request("the multipart form could not be read");
    form f;
    for (auto& [name, value] : parts) f.add(std::move(name), std::move(value));
    return f;
  }
  std::string body;
  bool over = false;
  const bool read = in_source.read([&](const char* data, std::size_t size) {
    // With a limit of 10 and 8 bytes held, a piece of 3 is not appended and ends the reading.
    over = body.size() + size > in_max_body;
    if (!over) body.append(data, size);
    return !over;
  });
  if (over) throw too_large();
  if (!read) throw bad_request("the body could not be read");
  if (starts_with_ci(in_source.content_type, "application/x-www-form-urlencoded")) return form::parse_urlencoded(body);
  if (body.empty()) return form{};
  throw bad_request("the body is a form: application/x-www-form-urlencoded or multipart/form-data", 415);
}

}  // namespace tw_server
