#include "server/mail_requests.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "server/bad_request.h"
#include "server/request_catalogue.h"

namespace tw_server {

namespace {

// A take that names a mail the account cannot take: answered "|0", its marks rolled back.
class mail_refused {};

// Field msg_list: 1 to MAX_LIST non-negative decimal numbers joined by ",", none repeated.
std::vector<std::int64_t> number_list(const form& in_fields) {
  const std::string& text = in_fields.text("msg_list", mail_requests::MAX_LIST * 21);
  std::vector<std::int64_t> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::int64_t value = -1;
    const char* first = text.data() + start;
    const char* last = text.data() + comma;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || ptr != last || value < 0)
      throw bad_request("field msg_list is not a list of numbers joined by commas");
    out.push_back(value);
    if (out.size() > mail_requests::MAX_LIST)
      throw bad_request("field msg_list names more than " + std::to_string(mail_requests::MAX_LIST) + " items");
    start = comma + 1;
  }
  std::vector<std::int64_t> sorted = out;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
    throw bad_request("field msg_list names an item twice");
  return out;
}

// Fields uid, db_idx: "|1|n|end", the account's untaken mails.
answer count_get(request_context& in) {
  in.fields.number("db_idx");
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement s = db.prepare("SELECT COUNT(*) FROM mail WHERE uid = ?1 AND taken_at IS NULL");
    s.bind_all(uid);
    s.step();
    return answer().add(1).add(s.column_int(0)).end();
  });
}

// Fields uid, db_idx: "|1|" then rows "no|text type|reward type|reward index|amount", "end".
answer list_get(request_context& in) {
  in.fields.number("db_idx");
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    sql_statement s = db.prepare(
        "SELECT no, text_type, reward_type, reward_index, amount FROM mail "
        "WHERE uid = ?1 AND taken_at IS NULL ORDER BY no LIMIT ?2");
    s.bind_all(uid, static_cast<std::int64_t>(mail_requests::MAX_LIST));
    answer a;
    a.add(1);
    while (s.step()) {
      for (int column = 0; column < 5; ++column) a.add(s.column_int(column));
    }
    return a.end();
  });
}

// Fields lang_type, msg_list (text types); no uid, a live token: "|1|" then rows "type|text",
// "end". A type without a text in that language answers the fallback language's; one without
// either has no row.
answer text_get(request_context& in) {
  const std::int64_t lang = in.fields.number_in("lang_type", 0, 64);
  const std::vector<std::int64_t> types = number_list(in.fields);
  return in.db.read([&](sql_connection& db) {
    require_token_player(db, in.fields);
    answer a;
    a.add(1);
    for (std::int64_t type : types) {
      sql_statement s = db.prepare(
          "SELECT text FROM mail_text WHERE text_type = ?1 AND lang_type IN (?2, ?3) "
          "ORDER BY lang_type = ?2 DESC LIMIT 1");
      s.bind_all(type, lang, mail_requests::FALLBACK_LANG);
      if (s.step()) a.add(type).add(s.column_text(0));
    }
    return a.end();
  });
}

// Fields uid, msg_list (mail numbers), db_idx: "|1", every listed mail marked taken; "|0", and
// nothing marked, when any of them is not this account's untaken mail.
answer take(request_context& in) {
  const std::vector<std::int64_t> numbers = number_list(in.fields);
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    for (std::int64_t no : numbers) {
      db.prepare("UPDATE mail SET taken_at = ?3 WHERE no = ?1 AND uid = ?2 AND taken_at IS NULL")
          .bind_all(no, uid, in.now)
          .run();
      // Throwing rolls back this request's marks alone.
      if (db.changes() != 1) throw mail_refused{};
    }
    return answer().add(1);
  });
}

}  // namespace

void mail_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("message_box_count_get_req", count_get);
  out_catalogue.add("message_box_get_req", list_get);
  out_catalogue.add("message_box_text_get_req", text_get);
  out_catalogue.add("message_box_take_req", [](request_context& in) {
    try {
      return take(in);
    } catch (const mail_refused&) {
      return answer().add(0);
    }
  });
}

}  // namespace tw_server
