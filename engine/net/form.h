// The body of a text form post (application/x-www-form-urlencoded): name=value pairs joined by
// "&", every byte of names and values percent-encoded but the unreserved ones of RFC 3986
// (letters, digits, "-", ".", "_", "~"), so no value can end its field or start another.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_transport.h"

namespace engine::net {

std::string percent_encode(std::string_view in_text);
std::string form_body(const form_fields& in_fields);

}  // namespace engine::net
