#include "server/save_requests.h"

#include <ctime>

#include "server/bad_request.h"
#include "server/request_catalogue.h"

namespace tw_server {

namespace {

// The save time as the client shows it: a plain UTC date and time.
std::string save_time_text(std::int64_t in_seconds) {
  const std::time_t t = static_cast<std::time_t>(in_seconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
  return text;
}

const std::string& save_text_field(const form& in_fields) {
  const std::string& data = in_fields.text("data", save_requests::MAX_SAVE_TEXT);
  if (!is_base64(data)) throw bad_request("field data is not base64");
  return data;
}

answer save2(request_context& in) {
  const bool need_log = in.fields.number_in("need_log", 0, 1) == 1;
  const std::string& data = save_text_field(in.fields);
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    db.prepare(
          "INSERT INTO save_copy (uid, data, saved_at) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (uid) DO UPDATE SET data = excluded.data, saved_at = excluded.saved_at")
        .bind_all(uid, data, in.now)
        .run();
    // A reserved save handed out at login is done with once the client uploads after it.
    db.prepare("DELETE FROM save_reserve WHERE uid = ?1 AND handed_out = 1").bind_all(uid).run();
    if (need_log) {
      db.prepare("INSERT INTO save_log (uid, saved_at, data) VALUES (?1, ?2, ?3)").bind_all(uid, in.now, data).run();
      db.prepare(
            "DELETE FROM save_log WHERE uid = ?1 AND id NOT IN "
            "(SELECT id FROM save_log WHERE uid = ?1 ORDER BY id DESC LIMIT ?2)")
          .bind_all(uid, save_requests::LOGGED_SAVES_KEPT)
          .run();
    }
    return answer().add(1);
  });
}

answer load(request_context& in) {
  in.fields.number("db_idx");
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement s = db.prepare(
        "SELECT s.data, s.saved_at, a.login_count FROM save_copy s JOIN account a ON a.uid = s.uid WHERE s.uid = ?1");
    s.bind_all(uid);
    if (!s.step()) return answer().add(0);  // no server copy yet
    return answer().add(1).add(s.column_text(0)).add(s.column_int(2)).add(save_time_text(s.column_int(1)));
  });
}

// Handed out, not yet removed: a lost answer is asked for again and gets the same save; the
// account's next upload removes it.
answer load_reserve(request_context& in) {
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement s = db.prepare("SELECT data FROM save_reserve WHERE uid = ?1");
    s.bind_all(uid);
    if (!s.step()) return answer().add(0);
    std::string data = s.column_text(0);
    db.prepare("UPDATE save_reserve SET handed_out = 1 WHERE uid = ?1").bind_all(uid).run();
    return answer().add(1).add(data);
  });
}

// Rows of (reward type, goods type, amount) closed by "end". Every row handed out is marked, and
// the clean request removes only those: a booking made between the two survives for next time.
answer reward_sub_reserve_get(request_context& in) {
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    answer out;
    out.add(1);
    {
      sql_statement s =
          db.prepare("SELECT reward_type, goods_type, amount FROM reward_reserve WHERE uid = ?1 ORDER BY id");
      s.bind_all(uid);
      while (s.step()) out.add(s.column_int(0)).add(s.column_int(1)).add(s.column_int(2));
    }
    out.end();
    db.prepare("UPDATE reward_reserve SET handed_out = 1 WHERE uid = ?1").bind_all(uid).run();
    return out;
  });
}

answer reward_sub_reserve_clean(request_context& in) {
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    db.prepare("DELETE FROM reward_reserve WHERE uid = ?1 AND handed_out = 1").bind_all(uid).run();
    return answer().add(1);
  });
}

}  // namespace

void save_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("save2_req", save2);
  out_catalogue.add("load_req", load);
  out_catalogue.add("load_reserve_req", load_reserve);
  out_catalogue.add("reward_sub_reserve_get_req", reward_sub_reserve_get);
  out_catalogue.add("reward_sub_reserve_clean_req", reward_sub_reserve_clean);
}

}  // namespace tw_server
