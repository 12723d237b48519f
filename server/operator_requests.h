// The operator console's requests: player lookup and save reading, coupon types, rewards and codes,
// and the chat viewer. They are served only by a server started with an operator credential (the
// hash of it, --operator-credential-file) and only under the operator paths (/op_tool/NAME.php,
// /op_tool_redis/NAME.php); every one carries the credential as op_token, compared with the hash
// in constant time. Without a credential every operator name answers 403.
#pragma once

#include <string>
#include <string_view>

#include "server/request_catalogue.h"

namespace tw_server {

class operator_requests {
 public:
  // Codes a generation hands out per request, and the largest save a reading unpacks.
  static constexpr std::int64_t MAX_GENERATE = 10000;
  static constexpr std::size_t MAX_SAVE_BYTES = 8u << 20;
  static constexpr std::size_t CODE_LENGTH = 16;

  // The operator catalogue: every operator request's handler.
  static request_catalogue catalogue();
  // Whether op_token's hash is the credential's (constant time); false for an empty hash.
  static bool credential_matches(std::string_view in_hash, std::string_view in_token);
  // The hash a credential file holds: its first line, 64 hexadecimal digits (lower case); empty
  // (with out_error) when the file cannot be read or holds something else.
  static std::string read_credential_file(const std::string& in_path, std::string& out_error);
  // "YYYY-MM-DD" (its last second) or "YYYY-MM-DD HH:MM:SS" (UTC) as seconds since 1970, "never"
  // as 0 (a type that does not expire); throws bad_request for anything else.
  static std::int64_t parse_date(std::string_view in_text);
  static std::string format_date(std::int64_t in_seconds);
};

}  // namespace tw_server
