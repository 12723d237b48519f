#include "server/mission_requests.h"

#include <string>

#include "server/request_catalogue.h"
#include "server/server_day.h"

namespace tw_server {

namespace {

// Fields uid, token, db_idx: "|1|is_reset|seconds to the next reset".
answer mission_daily_refresh(request_context& in) {
  in.fields.number("db_idx");
  const std::int64_t start = in.settings.day_start_sec();
  const std::int64_t day = server_day_of(in.now, start);
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement last = db.prepare("SELECT last_day FROM mission_daily WHERE uid = ?1");
    last.bind_all(uid);
    // A clock moved back does not reset again until it passes the day last told of.
    const bool is_reset = !last.step() || last.column_int(0) < day;
    if (is_reset) {
      db.prepare(
            "INSERT INTO mission_daily (uid, last_day) VALUES (?1, ?2) "
            "ON CONFLICT (uid) DO UPDATE SET last_day = excluded.last_day")
          .bind_all(uid, day)
          .run();
    }
    return answer().add(1).add(is_reset ? 1 : 0).add(server_day_seconds_left(in.now, start));
  });
}

}  // namespace

void mission_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("mission_daily_refresh_req", mission_daily_refresh);
}

}  // namespace tw_server
