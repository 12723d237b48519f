#include "server/control_requests.h"

#include <charconv>
#include <cstdint>

#include "server/bad_request.h"
#include "server/chat_requests.h"
#include "server/coupon_requests.h"
#include "server/event_requests.h"
#include "server/pvp_requests.h"
#include "server/goods_period_requests.h"
#include "server/notice_requests.h"
#include "server/raid_requests.h"
#include "server/server_day.h"
#include "server/shop_requests.h"

namespace tw_server {

namespace {

double seconds_field(const form& in_fields) {
  const std::string& text = in_fields.text("seconds", 32);
  double seconds = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (ec != std::errc() || ptr != text.data() + text.size() || !(seconds >= 0 && seconds <= 600))
    throw bad_request("field seconds is not a number of seconds from 0 to 600");
  return seconds;
}

// name=<request name or *> mode=<delay|status|drop|truncate|empty|text|clear> and the mode's value:
// seconds, status (text optional), keep (optional), text; count=N limits it to the next N requests,
// run=1 runs the request before a status, drop, empty or text answer.
answer fault(const form& f, control_requests::targets& t) {
  const std::string& name = f.token_text("name", 64);
  if (name != fault_table::EVERY && t.catalogue.kind_of(name) == request_catalogue::kind::unknown)
    throw bad_request("unknown request " + name);
  const std::string& mode_text = f.token_text("mode", 16);
  if (mode_text == "clear") {
    t.faults.clear(name);
    return answer().add(1);
  }
  const auto mode = fault_table::parse_mode(mode_text);
  if (!mode) throw bad_request("mode is one of delay, status, drop, truncate, empty, text, clear");
  fault_table::fault x;
  x.kind = *mode;
  if (*mode == fault_table::mode::delay) x.seconds = seconds_field(f);
  if (*mode == fault_table::mode::status) x.status = static_cast<int>(f.number_in("status", 200, 599));
  if (*mode == fault_table::mode::truncate && f.find("keep"))
    x.keep = static_cast<std::size_t>(f.number_in("keep", 0, 1 << 30));
  if (*mode == fault_table::mode::text) x.text = f.text("text", 1 << 20);
  if (*mode == fault_table::mode::status && f.find("text")) x.text = f.text("text", 1 << 20);
  if (f.find("count")) x.remaining = static_cast<int>(f.number_in("count", 1, 1000000));
  if (f.find("run")) x.run = f.number_in("run", 0, 1) == 1;
  t.faults.set(name, x);
  return answer().add(1);
}

// rows: one row per line, "<type> <text>" (the text may be empty); no rows: "no maintenance".
answer maintenance(const form& f, control_requests::targets& t) {
  std::vector<server_settings::maintenance_row> rows;
  if (const std::string* text = f.find("rows")) {
    std::size_t start = 0;
    while (start < text->size()) {
      std::size_t end = text->find('\n', start);
      if (end == std::string::npos) end = text->size();
      const std::string line = text->substr(start, end - start);
      start = end + 1;
      if (line.empty()) continue;
      const std::size_t space = line.find(' ');
      const std::string type_text = line.substr(0, space);
      server_settings::maintenance_row row;
      auto [ptr, ec] = std::from_chars(type_text.data(), type_text.data() + type_text.size(), row.type);
      if (ec != std::errc() || ptr != type_text.data() + type_text.size())
        throw bad_request("a maintenance row begins with its type number");
      if (space != std::string::npos) row.text = line.substr(space + 1);
      if (row.text.find_first_of("|\r") != std::string::npos || row.text == "end")
        throw bad_request("a maintenance text holds no | and no carriage return, and is not end");
      rows.push_back(std::move(row));
    }
  }
  t.settings.set_maintenance(std::move(rows));
  return answer().add(1);
}

answer settings(const form& f, control_requests::targets& t) {
  if (f.find("version")) t.settings.set_published_version(f.token_text("version", 32));
  if (f.find("terms_version")) t.settings.set_terms_version(static_cast<int>(f.number_in("terms_version", 0, 1 << 30)));
  return answer().add(1);
}

void require_account(sql_connection& db, const std::string& in_uid) {
  sql_statement s = db.prepare("SELECT 1 FROM account WHERE uid = ?1 AND registered = 1");
  s.bind_all(in_uid);
  if (!s.step()) throw bad_request("no account " + in_uid, 404);
}

answer ban(const form& f, control_requests::targets& t) {
  const std::string& uid = f.token_text("uid", 32);
  const std::int64_t banned = f.number_in("banned", 0, 1);
  return t.db.write([&](sql_connection& db) {
    require_account(db, uid);
    db.prepare("UPDATE account SET banned = ?2 WHERE uid = ?1").bind_all(uid, banned).run();
    return answer().add(1);
  });
}

// uid, seconds (0 to ten years): the account may not chat for that long from now; 0 lifts the
// chat ban. Not the account ban above. "|1".
answer chat_ban(const form& f, control_requests::targets& t) {
  const std::string& uid = f.token_text("uid", 32);
  const std::int64_t seconds = f.number_in("seconds", 0, chat_requests::MAX_BAN_SEC);
  return t.db.write([&](sql_connection& db) {
    require_account(db, uid);
    chat_requests::set_ban(db, uid, seconds, t.now);
    return answer().add(1);
  });
}

answer reserve_save(const form& f, control_requests::targets& t) {
  const std::string& uid = f.token_text("uid", 32);
  const std::string& data = f.text("data", 6 * 1024 * 1024);
  if (!is_base64(data)) throw bad_request("field data is not base64");
  return t.db.write([&](sql_connection& db) {
    require_account(db, uid);
    db.prepare(
          "INSERT INTO save_reserve (uid, data, handed_out) VALUES (?1, ?2, 0) "
          "ON CONFLICT (uid) DO UPDATE SET data = excluded.data, handed_out = 0")
        .bind_all(uid, data)
        .run();
    return answer().add(1);
  });
}

answer reserve_reward(const form& f, control_requests::targets& t) {
  const std::string& uid = f.token_text("uid", 32);
  const std::int64_t reward_type = f.number("reward_type");
  const std::int64_t goods_type = f.number("goods_type");
  const std::int64_t amount = f.number("amount");
  return t.db.write([&](sql_connection& db) {
    require_account(db, uid);
    db.prepare("INSERT INTO reward_reserve (uid, reward_type, goods_type, amount) VALUES (?1, ?2, ?3, ?4)")
        .bind_all(uid, reward_type, goods_type, amount)
        .run();
    return answer().add(1);
  });
}

// A mail for the account: uid, goods (the goods index), amount (at least 1), text_type, and
// optionally reward_type (default 0, goods). "|1|N": N the mail's number.
answer mail(const form& f, control_requests::targets& t) {
  const std::string& uid = f.token_text("uid", 32);
  const std::int64_t reward_type = f.find("reward_type") ? f.number_in("reward_type", 0, 1 << 30) : 0;
  const std::int64_t goods = f.number_in("goods", 0, 1 << 30);
  const std::int64_t amount = f.number_in("amount", 1, INT64_MAX);
  const std::int64_t text_type = f.number_in("text_type", 0, 1 << 30);
  return t.db.write([&](sql_connection& db) {
    require_account(db, uid);
    db.prepare(
          "INSERT INTO mail (uid, text_type, reward_type, reward_index, amount, sent_at) "
          "VALUES (?1, ?2, ?3, ?4, ?5, strftime('%s', 'now'))")
        .bind_all(uid, text_type, reward_type, goods, amount)
        .run();
    return answer().add(1).add(db.query_int("SELECT last_insert_rowid()"));
  });
}

// A period product for the account: uid, type (1 or 2), days (0 to 3650). Days of 1 or more start
// a period of that length today (the game clock's server day; a running one starts again, its
// first day's rewards not yet mailed); 0 ends the account's period of that type. "|1".
answer period_record(const form& f, control_requests::targets& t) {
  const std::string& uid = f.token_text("uid", 32);
  const std::int64_t type = f.number_in("type", goods_period_requests::TYPE_MIN, goods_period_requests::TYPE_MAX);
  const std::int64_t days = f.number_in("days", 0, goods_period_requests::MAX_DAYS);
  const std::int64_t today = server_day_of(t.now, t.settings.day_start_sec());
  return t.db.write([&](sql_connection& db) {
    require_account(db, uid);
    if (days == 0) {
      db.prepare("DELETE FROM goods_period WHERE uid = ?1 AND type = ?2").bind_all(uid, type).run();
      return answer().add(1);
    }
    db.prepare(
          "INSERT INTO goods_period (uid, type, start_day, days, delivered_day) VALUES (?1, ?2, ?3, ?4, ?3 - 1) "
          "ON CONFLICT (uid, type) DO UPDATE SET start_day = excluded.start_day, days = excluded.days, "
          "delivered_day = excluded.delivered_day")
        .bind_all(uid, type, today, days)
        .run();
    return answer().add(1);
  });
}

// offset=<seconds, negative or not, within ten years>: added to the clock of every later request
// (time_get_req's answer and the daily resets included); "|1".
answer clock(const form& f, control_requests::targets& t) {
  constexpr std::int64_t TEN_YEARS = 10LL * 366 * 24 * 3600;
  t.settings.set_clock_offset(f.number_in("offset", -TEN_YEARS, TEN_YEARS));
  return answer().add(1);
}

// uid, product (a catalogue product id): one purchase of it in the account's record, counted in
// the product's current period as a bought one is; "|1". For tests: nothing can be bought here.
answer purchase_record(const form& f, control_requests::targets& t) {
  const std::string& uid = f.token_text("uid", 32);
  const std::string& product = f.token_text("product", 64);
  if (!shop_requests::period_of(product)) throw bad_request("no product " + product);
  return t.db.write([&](sql_connection& db) {
    require_account(db, uid);
    shop_requests::record(db, uid, product, false, t.now, t.settings.day_start_sec());
    return answer().add(1);
  });
}

// name (one of the six events), start, end (seconds since 1970 on the server's clock, the offset
// counted; end not before start): the event runs from start to just before end; end equal to start
// removes its schedule. "|1".
answer event(const form& f, control_requests::targets& t) {
  const std::string& name = f.token_text("name", 32);
  if (!event_requests::is_event(name)) throw bad_request("no event " + name);
  const std::int64_t start = f.number_in("start", 0, event_requests::MAX_TIME);
  const std::int64_t end = f.number_in("end", start, event_requests::MAX_TIME);
  return t.db.write([&](sql_connection& db) {
    event_requests::schedule(db, name, start, end);
    return answer().add(1);
  });
}

// start, end (seconds since 1970 on the server's clock, the offset counted): a new PvP season
// from start to just before end, numbered one past the last; end not after start ends the running
// season at start instead (none running: 400). "|1|N": N the season set.
answer pvp_season(const form& f, control_requests::targets& t) {
  const std::int64_t start = f.number_in("start", 0, event_requests::MAX_TIME);
  const std::int64_t end = f.number_in("end", 0, event_requests::MAX_TIME);
  const std::int64_t season =
      t.db.write([&](sql_connection& db) { return pvp_requests::set_season(db, start, end); });
  if (season < 0) throw bad_request("no PvP season runs at " + std::to_string(start));
  return answer().add(1).add(season);
}

// "|1|W|F|C": the state-changing requests committed since the server started, the flushes that
// made them durable, and the checkpoints of the log.
answer stats(const form&, control_requests::targets& t) {
  const store::counts c = t.db.write_counts();
  return answer().add(1).add(c.writes).add(c.flushes).add(c.checkpoints);
}

// rows: the notices, one per line, six tab-separated fields (empty for none): they replace every
// notice.
answer notice(const form& f, control_requests::targets& t) {
  const std::string* text = f.find("rows");
  notice_requests::set_rows(t.db, notice_requests::parse_rows(text ? *text : std::string()));
  return answer().add(1);
}

// start, end (seconds since 1970 on the server's clock, the offset counted; end after start), lv,
// hp (the boss's hit points, a big-number text above zero): books the next raid season, its boss
// at full hit points. "|1|S", S its number; a season beginning before the last one ends is refused.
answer raid_season(const form& f, control_requests::targets& t) {
  const std::int64_t start = f.number_in("start", 0, raid_requests::MAX_TIME);
  const std::int64_t end = f.number_in("end", start + 1, raid_requests::MAX_TIME);
  const std::int64_t lv = f.number_in("lv", 1, raid_requests::MAX_LV);
  const std::string& hp = f.token_text("hp", 32 * 1024);
  return t.db.write([&](sql_connection& db) {
    if (!raid_requests::book_season(db, start, end, lv, hp))
      throw bad_request("no raid season booked: hp is not above zero, or it begins before the last one ends");
    sql_statement s = db.prepare("SELECT MAX(season) FROM raid_season");
    s.step();
    return answer().add(1).add(s.column_int(0));
  });
}

// A coupon: code (1 to 64 bytes, the text a player types, blanks included), then either type (the
// number of a type seeded before: the code joins it) or name, use_type (0 to 3), expires (seconds
// since 1970 on the server's clock, 0 for none) and the reward reward_type, reward_index, amount
// (a new type with that reward). "|1|T", T the code's type; a code that exists is refused.
answer coupon_seed(const form& f, control_requests::targets& t) {
  const std::string& code = f.text("code", coupon_requests::MAX_CODE);
  if (code.find('|') != std::string::npos) throw bad_request("field code holds characters it may not");
  const bool is_new_type = !f.find("type");
  const std::int64_t type = is_new_type ? -1 : f.number_in("type", 1, INT64_MAX);
  const std::string name = is_new_type ? f.text("name", 128) : std::string();
  const std::int64_t rule = is_new_type ? f.number_in("use_type", 0, 3) : 0;
  const std::int64_t expires = is_new_type ? f.number_in("expires", 0, INT64_MAX) : 0;
  const std::int64_t reward_type = is_new_type ? f.number_in("reward_type", 0, 1 << 30) : 0;
  const std::int64_t reward_index = is_new_type ? f.number_in("reward_index", 0, 1 << 30) : 0;
  const std::int64_t amount = is_new_type ? f.number_in("amount", 1, INT64_MAX) : 0;
  return t.db.write([&](sql_connection& db) {
    std::int64_t no = type;
    if (is_new_type) {
      no = coupon_requests::add_type(db, name, static_cast<coupon_requests::use_type>(rule), expires);
      coupon_requests::add_reward(db, no, reward_type, reward_index, amount);
    }
    if (!coupon_requests::add_code(db, code, no)) throw bad_request("no coupon seeded: the code exists or the type does not");
    return answer().add(1).add(no);
  });
}

}  // namespace

answer control_requests::run(std::string_view in_action, const form& in_fields, targets& in_targets) {
  if (in_action == "fault") return fault(in_fields, in_targets);
  if (in_action == "maintenance") return maintenance(in_fields, in_targets);
  if (in_action == "settings") return settings(in_fields, in_targets);
  if (in_action == "ban") return ban(in_fields, in_targets);
  if (in_action == "chat_ban") return chat_ban(in_fields, in_targets);
  if (in_action == "reserve_save") return reserve_save(in_fields, in_targets);
  if (in_action == "reserve_reward") return reserve_reward(in_fields, in_targets);
  if (in_action == "stats") return stats(in_fields, in_targets);
  if (in_action == "mail") return mail(in_fields, in_targets);
  if (in_action == "clock") return clock(in_fields, in_targets);
  if (in_action == "purchase_record") return purchase_record(in_fields, in_targets);
  if (in_action == "period_record") return period_record(in_fields, in_targets);
  if (in_action == "notice") return notice(in_fields, in_targets);
  if (in_action == "event") return event(in_fields, in_targets);
  if (in_action == "pvp_season") return pvp_season(in_fields, in_targets);
  if (in_action == "raid_season") return raid_season(in_fields, in_targets);
  if (in_action == "coupon_seed") return coupon_seed(in_fields, in_targets);
  throw bad_request("unknown control action " + std::string(in_action) +
                        " (fault, maintenance, settings, ban, reserve_save, reserve_reward, stats, mail, clock, "
                        "purchase_record, period_record, notice, event, pvp_season, raid_season, coupon_seed)",
                    404);
}

}  // namespace tw_server
