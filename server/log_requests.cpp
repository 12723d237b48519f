/*
 * Turns three kinds of client report into table rows. The handlers read their fields before
 * entering the write transaction, so a malformed report is refused without taking the writer, then
 * insert one row stamped with the server's request time and answer 1.
 */
#include "server/log_requests.h"

#include <algorithm>

#include "server/bad_request.h"
#include "server/request_catalogue.h"

namespace tw_server {

namespace {

answer goods_log(request_context& in) {
  const std::int64_t type = in.fields.number("type");
  const std::int64_t index = in.fields.number("idx");
  const std::int64_t value = in.fields.number("value");
  const std::int64_t result = in.fields.number("result");
  // The reason the game gives ("pick i 3, t 1", "dungeon_sweep"): printable text with its spaces,
  // but no answer separator and no control characters.
  const std::string& detail = in.fields.text("detail", 64);
  // Where char is signed, bytes above 127 compare below the space, so non-ASCII text is refused
  // too. An empty detail passes.
  if (!std::all_of(detail.begin(), detail.end(), [](char c) { return c >= ' ' && c != 127 && c != '|'; }))
    throw bad_request("field detail holds characters it may not");
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    db.prepare(
          "INSERT INTO goods_log (uid, logged_at, type, idx, value, result, detail) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .bind_all(uid, in.now, type, index, value, result, detail)
        .run();
    return answer().add(1);
  });
}

// The form calls this field index where goods_log reads idx; both are stored in a column named
// idx.
answer pick_log(request_context& in) {
  const std::int64_t type = in.fields.number("type");
  const std::int64_t index = in.fields.number("index");
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    db.prepare("INSERT INTO pick_log (uid, logged_at, type, idx) VALUES (?1, ?2, ?3, ?4)")
        .bind_all(uid, in.now, type, index)
        .run();
    return answer().add(1);
  });
}

// Makes no player lookup: the row keeps the uid as the form gave it, which need not match an
// account.
answer debug_log(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  // Unlike the detail in goods_log, this text gets no character check in this handler, only a
  // length limit.
  const std::string& text = in.fields.text("str", log_requests::MAX_DEBUG_TEXT);
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    db.prepare("INSERT INTO debug_log (uid, logged_at, text) VALUES (?1, ?2, ?3)").bind_all(uid, in.now, text).run();
    return answer().add(1);
  });
}

}  // namespace

void log_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("goods_log_req", goods_log);
  out_catalogue.add("pick_log_req", pick_log);
  out_catalogue.add("debug_log_req", debug_log);
}

}  // namespace tw_server
