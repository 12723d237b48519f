// The time a player was away: every request made under an account's token marks the account as
// seen (to the minute: a mark less than SEEN_GRAIN_SEC old stands); a login measures the gap since
// it was last seen, and "offline_time_get_req" answers that
// gap for the game's offline reward (-1 for an account never seen before its login).
// "offline_time_set_req" marks the moment the player leaves.
#pragma once

#include <cstdint>
#include <string>

#include "server/form.h"
#include "server/sql.h"
#include "server/store.h"

namespace tw_server {

class request_catalogue;

class offline_requests {
 public:
  static constexpr std::int64_t SEEN_GRAIN_SEC = 60;

  static void add_to(request_catalogue& out_catalogue);

  // Marks the account of a request that carries its own uid and token as seen now; a request
  // without them, or with another account's token, marks nothing.
  static void note_request(store& io_db, const form& in_fields, std::int64_t in_now);
  // At a login: keeps the gap since the account was last seen (-1 never) and marks it seen now.
  static void note_login(sql_connection& io_db, const std::string& in_uid, std::int64_t in_now);
};

}  // namespace tw_server
