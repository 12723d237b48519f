// Which URLs the game may post to: https (the certificate checked), or plain http only to this
// machine's loopback addresses (127.0.0.0/8, ::1, "localhost"), where nothing travels over a
// network. A URL with user information, a query or a fragment is refused as well: requests carry
// everything in their form, never in the address.
#pragma once

#include <string>
#include <string_view>

namespace engine::net {

struct url_parts {
  std::string scheme;  // lower case
  std::string host;    // lower case, without the brackets of an IPv6 address
};

// The scheme and host of an absolute http or https URL; false for anything else.
bool split_url(std::string_view in_url, url_parts& out_parts);
bool is_loopback_host(std::string_view in_host);
// True when the URL may be used; otherwise out_why says why not.
bool is_allowed_url(std::string_view in_url, std::string* out_why = nullptr);

}  // namespace engine::net
