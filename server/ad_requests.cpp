#include "server/ad_requests.h"

#include <string>

#include "server/request_catalogue.h"
#include "server/server_day.h"

namespace tw_server {

namespace {

// Fields uid, db_idx. Answers |1|reset|seconds to the next period: reset 1 when the account had
// not been told of this period (the server day) yet.
answer ad_refresh(request_context& in) {
  in.fields.number("db_idx");
  const std::int64_t start = in.settings.day_start_sec();
  const std::int64_t period = server_day_of(in.now, start);
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement last = db.prepare("SELECT period FROM ad_period WHERE uid = ?1");
    last.bind_all(uid);
    const bool is_reset = !last.step() || last.column_int(0) < period;
    if (is_reset) {
      db.prepare(
            "INSERT INTO ad_period (uid, period) VALUES (?1, ?2) "
            "ON CONFLICT (uid) DO UPDATE SET period = excluded.period")
          .bind_all(uid, period)
          .run();
    }
    return answer().add(1).add(is_reset ? 1 : 0).add(server_day_seconds_left(in.now, start));
  });
}

}  // namespace

void ad_requests::add_to(request_catalogue& out_catalogue) { out_catalogue.add("ad_refresh_req", ad_refresh); }

}  // namespace tw_server
