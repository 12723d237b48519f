#include "engine/net/url_policy.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace engine::net {

namespace {

std::string lower(std::string_view in_text) {
  std::string out(in_text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool refuse(std::string* out_why, const char* in_reason) {
  if (out_why) *out_why = in_reason;
  return false;
}

}  // namespace

bool split_url(std::string_view in_url, url_parts& out_parts) {
  const std::size_t colon = in_url.find("://");
  if (colon == std::string_view::npos) return false;
  std::string scheme = lower(in_url.substr(0, colon));
  if (scheme != "http" && scheme != "https") return false;
  std::string_view rest = in_url.substr(colon + 3);
  const std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  std::string_view host;
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after.front() != ':') return false;
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  if (host.empty()) return false;
  out_parts.scheme = std::move(scheme);
  out_parts.host = lower(host);
  return true;
}

bool is_loopback_host(std::string_view in_host) {
  const std::string host = lower(in_host);
  if (host == "localhost") return true;
  unsigned char v4[4];
  if (inet_pton(AF_INET, host.c_str(), v4) == 1) return v4[0] == 127;
  unsigned char v6[16];
  if (inet_pton(AF_INET6, host.c_str(), v6) == 1) {
    static constexpr unsigned char one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return std::equal(v6, v6 + 16, one);
  }
  return false;
}

bool is_allowed_url(std::string_view in_url, std::string* out_why) {
  if (in_url.find_first_of("?#") != std::string_view::npos) return refuse(out_why, "the address holds a query or fragment");
  for (const char c : in_url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F) return refuse(out_why, "the address holds a space or a character outside ASCII");
  }
  url_parts parts;
  if (!split_url(in_url, parts)) return refuse(out_why, "not an http or https address");
  if (parts.scheme == "https") return true;
  if (is_loopback_host(parts.host)) return true;
  return refuse(out_why, "plain http is used only on this machine's loopback addresses");
}

}  // namespace engine::net
