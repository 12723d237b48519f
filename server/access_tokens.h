// Access tokens: issued at login and register, checked on every player request. The database
// keeps only their SHA-256, so a copy of the file grants nothing; an account keeps its latest few
// tokens, so a second device's login does not refuse the first one's requests (the duplicate
// login is the server-state check's to report).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/sql.h"

namespace tw_server {

class access_tokens {
 public:
  static constexpr int KEPT_PER_ACCOUNT = 8;

  // A new token for the account, inside the caller's write transaction.
  static std::string issue(sql_connection& in_db, std::string_view in_uid, std::int64_t in_now);
  // Whether the token was issued to that account and is still kept.
  static bool belongs(sql_connection& in_db, std::string_view in_uid, std::string_view in_token);
  // The account the token was issued to, while it is kept; empty for none.
  static std::string owner(sql_connection& in_db, std::string_view in_token);
  // Forgets every token of the account (its progress was erased or it moved away).
  static void revoke_all(sql_connection& in_db, std::string_view in_uid);

  static std::string hash(std::string_view in_token);
};

}  // namespace tw_server
