/*
 * Answers how many seconds an account's gold blessing has left, and extends it when hours are
 * granted. One handler serves both: it checks the fields first, then a query takes a read and a
 * grant takes a write. The write looks up the request id before it moves the stored end time.
 */
#include "server/buff_requests.h"

#include <algorithm>
#include <string>

#include "server/request_catalogue.h"

namespace tw_server {

namespace {

std::int64_t goldy_end_at(sql_connection& in_db, const std::string& in_uid) {
  sql_statement s = in_db.prepare("SELECT goldy_end_at FROM buff_bless WHERE uid = ?1");
  s.bind_all(in_uid);
  // No row gives 0, an end long past, so a query answers 0 and a first grant counts from now.
  return s.step() ? s.column_int(0) : 0;
}

// Fields uid, hour (-1: a query), db_idx, and for a grant optionally req_id.
answer buff_goldy_refresh(request_context& in) {
  const std::int64_t hour = in.fields.number_in("hour", -1, buff_requests::MAX_GRANT_HOURS);
  in.fields.number("db_idx");
  const std::string* req_id = in.fields.find("req_id");
  if (req_id) in.fields.token_text("req_id", buff_requests::MAX_REQUEST_ID);
  const auto remaining = [&](std::int64_t in_end) { return std::max<std::int64_t>(0, in_end - in.now); };
  // An hour of 0 passes the range check too and is a query like -1.
  if (hour < 1) {
    return in.db.read([&](sql_connection& db) {
      const std::string uid = require_player(db, in.fields);
      return answer().add(1).add(remaining(goldy_end_at(db, uid)));
    });
  }
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    const std::int64_t end = goldy_end_at(db, uid);
    if (req_id) {
      // Pruning comes before the lookup, so an id older than the kept time counts as new.
      db.prepare("DELETE FROM buff_bless_grant WHERE uid = ?1 AND applied_at < ?2")
          .bind_all(uid, in.now - buff_requests::GRANT_ID_KEPT_SECONDS)
          .run();
      sql_statement seen = db.prepare("SELECT 1 FROM buff_bless_grant WHERE uid = ?1 AND req_id = ?2");
      seen.bind_all(uid, *req_id);
      if (seen.step()) return answer().add(1).add(remaining(end));
      // Stored in the same write as the new end, so a rollback drops both and a retry still
      // counts.
      db.prepare("INSERT INTO buff_bless_grant (uid, req_id, applied_at) VALUES (?1, ?2, ?3)")
          .bind_all(uid, *req_id, in.now)
          .run();
    }
    // A blessing that ran out starts again from now.
    const std::int64_t next = std::max(end, in.now) + hour * 3600;
    db.prepare(
          "INSERT INTO buff_bless (uid, goldy_end_at) VALUES (?1, ?2) "
          "ON CONFLICT (uid) DO UPDATE SET goldy_end_at = excluded.goldy_end_at")
        .bind_all(uid, next)
        .run();
    // With now 5000 and hour 2, an end of 8000 becomes 15200 and answers 10200; an end of 1000
    // becomes 12200 and answers 7200.
    return answer().add(1).add(remaining(next));
  });
}

}  // namespace

void buff_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("buff_goldy_refresh2_req", buff_goldy_refresh);
}

}  // namespace tw_server
