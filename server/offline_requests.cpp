#include "server/offline_requests.h"

#include "server/access_tokens.h"
#include "server/request_catalogue.h"

namespace tw_server {

namespace {

void mark_seen(sql_connection& io_db, const std::string& in_uid, std::int64_t in_now) {
  io_db
      .prepare(
          "INSERT INTO account_seen (uid, last_request_at, away_sec) VALUES (?1, ?2, -1) "
          "ON CONFLICT (uid) DO UPDATE SET last_request_at = excluded.last_request_at")
      .bind_all(in_uid, in_now)
      .run();
}

// Fields uid, db_idx: "|1|S", S the seconds between the account's last request before this
// login and the login (-1 when it was never seen before).
answer offline_time_get(request_context& in) {
  in.fields.number("db_idx");
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement s = db.prepare("SELECT away_sec FROM account_seen WHERE uid = ?1");
    s.bind_all(uid);
    return answer().add(1).add(s.step() ? s.column_int(0) : std::int64_t{-1});
  });
}

// Fields uid, db_idx: "|1", the account marked seen now.
answer offline_time_set(request_context& in) {
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    mark_seen(db, uid, in.now);
    return answer().add(1);
  });
}

}  // namespace

void offline_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("offline_time_get_req", offline_time_get);
  out_catalogue.add("offline_time_set_req", offline_time_set);
}

void offline_requests::note_request(store& io_db, const form& in_fields, std::int64_t in_now) {
  const std::string* uid = in_fields.find("uid");
  const std::string* token = in_fields.find("token");
  if (!uid || !token || uid->empty() || uid->size() > 32 || token->empty()) return;
  // Read first: most requests come within a minute of the last mark, and need no write (whose
  // commit every answer would otherwise wait for).
  const bool stale = io_db.read([&](sql_connection& db) {
    if (!access_tokens::belongs(db, *uid, *token)) return false;
    sql_statement s = db.prepare("SELECT last_request_at FROM account_seen WHERE uid = ?1");
    s.bind_all(*uid);
    if (!s.step()) return true;
    const std::int64_t last = s.column_int(0);
    return in_now < last || in_now - last >= SEEN_GRAIN_SEC;
  });
  if (!stale) return;
  io_db.write([&](sql_connection& db) {
    mark_seen(db, *uid, in_now);
    return 0;
  });
}

void offline_requests::note_login(sql_connection& io_db, const std::string& in_uid, std::int64_t in_now) {
  io_db
      .prepare(
          "INSERT INTO account_seen (uid, last_request_at, away_sec) VALUES (?1, ?2, -1) "
          "ON CONFLICT (uid) DO UPDATE SET away_sec = MAX(0, excluded.last_request_at - last_request_at), "
          "last_request_at = excluded.last_request_at")
      .bind_all(in_uid, in_now)
      .run();
}

}  // namespace tw_server
