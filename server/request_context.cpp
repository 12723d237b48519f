/*
 * Turns a request's uid and token fields into a uid that the token is proven to belong to, or
 * throws token_refused.
 */
#include "server/request_context.h"

#include "server/access_tokens.h"

namespace tw_server {

std::string require_player(sql_connection& in_db, const form& in_fields) {
  std::string uid = in_fields.token_text("uid", 32);
  const std::string* token = in_fields.find("token");
  if (!token || !access_tokens::belongs(in_db, uid, *token)) throw token_refused{};
  return uid;
}

std::string require_token_player(sql_connection& in_db, const form& in_fields) {
  if (!in_fields.find("uid")) {
    const std::string* token = in_fields.find("token");
    // A missing token and one without an owner both end as an empty uid, so both are refused
    // alike.
    std::string uid = token ? access_tokens::owner(in_db, *token) : std::string();
    if (uid.empty()) throw token_refused{};
    return uid;
  }
  return require_player(in_db, in_fields);
}

}  // namespace tw_server
