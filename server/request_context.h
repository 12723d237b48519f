// What a request handler gets: the request's fields, the storage, the server-wide settings and
// the time of the request. Player requests begin with require_player, which refuses a request
// whose token does not belong to its uid before anything is read or changed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "server/form.h"
#include "server/server_settings.h"
#include "server/sql.h"
#include "server/store.h"

namespace tw_server {

struct request_context {
  const form& fields;
  store& db;
  server_settings& settings;
  std::int64_t now;  // seconds since 1970, UTC
  // A line for the server's log (never a token); empty: not logged.
  std::function<void(const std::string&)> note = {};
};

// Thrown by require_player: answered with the result code -1 and nothing changed.
class token_refused {};

// The uid of a player request (fields "uid" and "token") whose token belongs to it.
std::string require_player(sql_connection& in_db, const form& in_fields);
// The same for a player request that may leave "uid" out: the account its token was issued to
// (a uid that is sent must be that account's).
std::string require_token_player(sql_connection& in_db, const form& in_fields);

}  // namespace tw_server
