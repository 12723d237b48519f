#include "server/chat_requests.h"

#include <algorithm>
#include <vector>

#include "server/bad_request.h"
#include "server/request_catalogue.h"

namespace tw_server {

namespace {

// How the rows of a read join the client's list (echoed back): older than the anchor, newer than
// it, or the newest for the ticker.
constexpr std::int64_t ADD_FIRST = 0;
constexpr std::int64_t ADD_LAST = 1;
constexpr std::int64_t ADD_BRIEF = 2;

// One message row (uid, name, msg, lv, armor_index, badge_index, sent_at, id): its eight values
// joined by ",".
std::string message_row(const sql_statement& s) {
  std::string row = s.column_text(0);
  for (int i = 1; i < 8; ++i) {
    row += ',';
    row += i < 3 ? s.column_text(i) : std::to_string(s.column_int(i));
  }
  return row;
}

// Fields redis_type, type (channel), lang, uid, token, name, msg, lv, armor_index, badge_index:
// "|1" once stored; "|0" for a chat-banned account, an account without a nickname or a text with
// nothing left once cleaned. The sender's name is its account's nickname.
answer add(request_context& in) {
  const std::int64_t channel = in.fields.number_in("type", 0, 64);
  const std::int64_t lang = in.fields.find("lang") ? in.fields.number_in("lang", -1, 64) : -1;
  const std::string msg = chat_requests::sanitise(in.fields.text("msg", chat_requests::MAX_MSG_BYTES));
  auto optional_number = [&](const char* in_name) {
    return in.fields.find(in_name) ? in.fields.number_in(in_name, -1, 1'000'000'000) : std::int64_t{-1};
  };
  const std::int64_t lv = optional_number("lv");
  const std::int64_t armor = optional_number("armor_index");
  const std::int64_t badge = optional_number("badge_index");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    if (msg.empty() || chat_requests::ban_left(db, uid, in.now) > 0) return answer().add(0);
    sql_statement n = db.prepare("SELECT nickname FROM account WHERE uid = ?1");
    n.bind_all(uid);
    if (!n.step() || n.column_is_null(0)) return answer().add(0);
    const std::string name = chat_requests::sanitise(n.column_text(0));
    if (name.empty()) return answer().add(0);
    db.prepare(
          "INSERT INTO chat (channel, lang, uid, name, msg, lv, armor_index, badge_index, sent_at) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .bind_all(channel, lang, uid, name, msg, lv, armor, badge, in.now)
        .run();
    return answer().add(1);
  });
}

// Fields redis_type, type, lang, time, id, count, add_type: "|1|type|add_type|" then message rows
// oldest first, "end". With an anchor (time and id, -1 for none): FIRST the count messages just
// before it, otherwise those after it; without one the newest count. A count of -1 (or above 100)
// is 100.
answer get(request_context& in) {
  const std::int64_t channel = in.fields.number_in("type", 0, 64);
  const std::int64_t time = in.fields.number_in("time", -1, INT32_MAX);
  const std::int64_t id = in.fields.number_in("id", -1, INT32_MAX);
  std::int64_t count = in.fields.number_in("count", -1, INT32_MAX);
  const std::int64_t add_type = in.fields.number_in("add_type", ADD_FIRST, ADD_BRIEF);
  if (count < 0 || count > chat_requests::MAX_ROWS) count = chat_requests::MAX_ROWS;
  const bool anchored = time >= 0 && id >= 0 && add_type != ADD_BRIEF;
  return in.db.read([&](sql_connection& db) {
    answer a;
    a.add(1).add(channel).add(add_type);
    if (!anchored) {
      sql_statement s = db.prepare(
          "SELECT * FROM (SELECT uid, name, msg, lv, armor_index, badge_index, sent_at, id FROM chat "
          "WHERE channel = ?1 ORDER BY sent_at DESC, id DESC LIMIT ?2) ORDER BY sent_at, id");
      s.bind_all(channel, count);
      while (s.step()) a.add(message_row(s));
      return a.end();
    }
    // After the anchor the oldest come first, so a later read goes on from the last of them;
    // before it, the count just before the anchor.
    sql_statement s = db.prepare(
        add_type == ADD_LAST
            ? "SELECT uid, name, msg, lv, armor_index, badge_index, sent_at, id FROM chat "
              "WHERE channel = ?1 AND (sent_at > ?2 OR (sent_at = ?2 AND id > ?3)) ORDER BY sent_at, id LIMIT ?4"
            : "SELECT * FROM (SELECT uid, name, msg, lv, armor_index, badge_index, sent_at, id FROM chat "
              "WHERE channel = ?1 AND (sent_at < ?2 OR (sent_at = ?2 AND id < ?3)) "
              "ORDER BY sent_at DESC, id DESC LIMIT ?4) ORDER BY sent_at, id");
    s.bind_all(channel, time, id, count);
    while (s.step()) a.add(message_row(s));
    return a.end();
  });
}

// Field uid_list (uids joined by ","): "|1|" then rows "uid|stage level|place", "end": each listed
// account's highest level on the stage ranking board and its place there. Accounts without a
// record have no row.
answer ranking_get(request_context& in) {
  const std::string& list = in.fields.text("uid_list", chat_requests::MAX_UIDS * 33);
  std::vector<std::string> uids;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    std::string uid = list.substr(start, comma - start);
    if (uid.empty() || uid.find('|') != std::string::npos) throw bad_request("field uid_list is uids joined by commas");
    if (std::find(uids.begin(), uids.end(), uid) == uids.end()) uids.push_back(std::move(uid));
    if (uids.size() > chat_requests::MAX_UIDS) throw bad_request("field uid_list names more than 100 uids");
    start = comma + 1;
  }
  return in.db.read([&](sql_connection& db) {
    answer a;
    a.add(1);
    // The board comes with the stage ranking; until it exists nobody has a place.
    sql_statement has_board =
        db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ranking_stage_board'");
    if (!has_board.step()) return a.end();
    for (const std::string& uid : uids) {
      sql_statement best = db.prepare(
          "SELECT lv, stage, set_at FROM ranking_stage_board WHERE uid = ?1 ORDER BY lv DESC LIMIT 1");
      best.bind_all(uid);
      if (!best.step()) continue;
      const std::int64_t lv = best.column_int(0);
      sql_statement before = db.prepare(
          "SELECT COUNT(*) FROM ranking_stage_board WHERE lv = ?1 AND "
          "(stage > ?2 OR (stage = ?2 AND (set_at < ?3 OR (set_at = ?3 AND uid < ?4))))");
      before.bind_all(lv, best.column_int(1), best.column_int(2), uid);
      before.step();
      a.add(uid).add(lv).add(before.column_int(0) + 1);
    }
    return a.end();
  });
}

// Fields uid, token: "|1|S", S the seconds of the account's chat ban still to run (0 for none).
answer block_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    return answer().add(1).add(chat_requests::ban_left(db, uid, in.now));
  });
}

}  // namespace

void chat_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("chat_add_redis_req", add);
  out_catalogue.add("chat_get_redis_req", get);
  out_catalogue.add("chat_ranking_get_redis_req", ranking_get);
  out_catalogue.add("chat_block_get_req", block_get);
}

std::string chat_requests::sanitise(std::string_view in_text) {
  std::string out;
  out.reserve(in_text.size());
  for (std::size_t i = 0; i < in_text.size(); ++i) {
    const auto c = static_cast<unsigned char>(in_text[i]);
    if (c == ',') {
      out += "\xEF\xBC\x8C";  // U+FF0C
    } else if (c == '|') {
      out += "\xEF\xBD\x9C";  // U+FF5C
    } else if (c < 0x20 || c == 0x7F) {
      continue;
    } else if (c == 0xC2 && i + 1 < in_text.size() && static_cast<unsigned char>(in_text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(in_text[i + 1]) <= 0x9F) {
      ++i;  // a C1 control (U+0080 to U+009F)
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void chat_requests::set_ban(sql_connection& io_db, const std::string& in_uid, std::int64_t in_seconds,
                            std::int64_t in_now) {
  if (in_seconds <= 0) {
    io_db.prepare("DELETE FROM chat_ban WHERE uid = ?1").bind_all(in_uid).run();
    return;
  }
  io_db.prepare(
         "INSERT INTO chat_ban (uid, until_at) VALUES (?1, ?2) ON CONFLICT (uid) DO UPDATE SET until_at = excluded.until_at")
      .bind_all(in_uid, in_now + in_seconds)
      .run();
}

std::int64_t chat_requests::ban_left(sql_connection& in_db, const std::string& in_uid, std::int64_t in_now) {
  sql_statement s = in_db.prepare("SELECT until_at FROM chat_ban WHERE uid = ?1");
  s.bind_all(in_uid);
  if (!s.step()) return 0;
  return std::max<std::int64_t>(0, s.column_int(0) - in_now);
}

}  // namespace tw_server
