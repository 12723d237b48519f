// The account side: which account a platform id belongs to, nicknames, platform links, service
// terms, login and account creation (the server draws every uid), the recorded client version,
// the account reset and connect codes (moving an account to another device).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw_server {

class request_catalogue;

class account_requests {
 public:
  static constexpr std::size_t UID_DIGITS = 16;
  static constexpr std::size_t CODE_LENGTH = 10;
  static constexpr std::int64_t CODE_LIFETIME_SECONDS = 3600;
  // Connect-code answers the client turns into its notices.
  static constexpr int CODE_NOT_EXIST = -93;
  static constexpr int CODE_EXPIRED = -94;
  static constexpr int CODE_SAME_ACCOUNT = -96;
  static constexpr int CODE_NEEDS_PLATFORM = -97;

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
