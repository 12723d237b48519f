#include "server/request_context.h"

#include "server/access_tokens.h"

namespace tw_server {

std::string require_player(sql_connection& in_db, const form& in_fields) {
  std::string uid = in_fields.token_text("uid", 32);
  const std::string* token = in_fields.find("token");
  if (!token || !access_tokens::belongs(in_db, uid, *token)) throw token_refused{};
  return uid;
}

}  // namespace tw_server
