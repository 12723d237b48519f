/*
 * Pays out booked periods one server day at a time. In a single write transaction the handler
 * resolves the player, takes each kind in turn, works out which day of its period today is, mails
 * that day's rewards if they have not gone out yet and records today as delivered. Mail and record
 * commit together, so a repeated request finds the day recorded and mails nothing more.
 */
#include "server/goods_period_requests.h"

#include <optional>
#include <string>

#include "server/request_catalogue.h"
#include "server/server_day.h"

namespace tw_server {

namespace {

// The mail text type of a purchase's rewards.
constexpr std::int64_t TEXT_TYPE_PURCHASE = 1;
constexpr std::int64_t REWARD_GOODS = 0;
constexpr std::int64_t REWARD_PICK_KEY = 8;
constexpr std::int64_t GOODS_STAR_STONE = 1;
constexpr std::int64_t GOODS_KEY_DUNGEON_DWARF = 8;
constexpr std::int64_t GOODS_KEY_DUNGEON_FLAME = 9;
constexpr std::int64_t PICK_KEY_SOLDIER_STAR_5 = 0;

// The type picks the period kind; the reward type, index and amount go unchanged into the mail
// row.
struct mail_reward {
  std::int64_t type;
  std::int64_t reward_type;
  std::int64_t index;
  std::int64_t amount;
  bool is_first_day_only;
};

// What each kind pays: every day, and on the first day besides.
constexpr mail_reward REWARDS[] = {
    {1, REWARD_GOODS, GOODS_STAR_STONE, 1000, false},      {1, REWARD_GOODS, GOODS_KEY_DUNGEON_DWARF, 5, false},
    {1, REWARD_GOODS, GOODS_KEY_DUNGEON_FLAME, 5, false},  {1, REWARD_PICK_KEY, PICK_KEY_SOLDIER_STAR_5, 1, true},
    {2, REWARD_GOODS, GOODS_STAR_STONE, 2200, false},      {2, REWARD_GOODS, GOODS_KEY_DUNGEON_DWARF, 12, false},
    {2, REWARD_GOODS, GOODS_KEY_DUNGEON_FLAME, 12, false}, {2, REWARD_PICK_KEY, PICK_KEY_SOLDIER_STAR_5, 2, true},
};

// Does not look at what was delivered before: the caller must check that and record the day in the
// same transaction, or rewards go out twice. Kind 1 gets four mails on its first day and three on
// later ones.
void mail_day(sql_connection& db, const std::string& in_uid, std::int64_t in_type, bool in_is_first_day,
              std::int64_t in_now) {
  for (const mail_reward& r : REWARDS) {
    if (r.type != in_type || (r.is_first_day_only && !in_is_first_day)) continue;
    db.prepare(
          "INSERT INTO mail (uid, text_type, reward_type, reward_index, amount, sent_at) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .bind_all(in_uid, TEXT_TYPE_PURCHASE, r.reward_type, r.index, r.amount, in_now)
        .run();
  }
}

struct period {
  std::int64_t start_day = 0;
  std::int64_t days = 0;
  std::int64_t delivered_day = 0;
};

std::optional<period> find_period(sql_connection& db, const std::string& in_uid, std::int64_t in_type) {
  sql_statement s = db.prepare("SELECT start_day, days, delivered_day FROM goods_period WHERE uid = ?1 AND type = ?2");
  s.bind_all(in_uid, in_type);
  if (!s.step()) return std::nullopt;
  return period{s.column_int(0), s.column_int(1), s.column_int(2)};
}

// Fields uid, db_idx: "|1|" the dwarf section, the flame section (each one row
// "delivered|kind|day|days" while that period runs, else none, then "end"), then the reset row
// "seconds to the next server day|end".
answer goods_period_refresh(request_context& in) {
  in.fields.number("db_idx");
  const std::int64_t start = in.settings.day_start_sec();
  const std::int64_t today = server_day_of(in.now, start);
  // Day n begins at n * SERVER_DAY_SEC + start, so the next day's beginning less the request's
  // time is the countdown sent last.
  const std::int64_t next_day_at = (today + 1) * SERVER_DAY_SEC + start;
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    answer a;
    a.add(1);
    for (std::int64_t type = goods_period_requests::TYPE_MIN; type <= goods_period_requests::TYPE_MAX; ++type) {
      const std::optional<period> p = find_period(db, uid, type);
      // Counts from 1: a period of 30 days begun on day 100 is at 1 on day 100, at 30 on day 129,
      // and at 31, no longer running, on day 130.
      const std::int64_t day = p ? today - p->start_day + 1 : 0;
      // A clock moved back before the first day, or past the last: nothing runs.
      if (p && day >= 1 && day <= p->days) {
        // True when this request makes the delivery, not when an earlier one did. Skipped days are
        // not made up: last delivered on 103 and asked again on 106, only the rewards of 106 are
        // mailed.
        const bool is_delivered = p->delivered_day < today;
        if (is_delivered) {
          mail_day(db, uid, type, day == 1, in.now);
          db.prepare("UPDATE goods_period SET delivered_day = ?3 WHERE uid = ?1 AND type = ?2")
              .bind_all(uid, type, today)
              .run();
        }
        a.add(is_delivered ? 1 : 0).add(type).add(day).add(p->days);
      }
      a.end();
    }
    return a.add(next_day_at - in.now).end();
  });
}

}  // namespace

void goods_period_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("goods_period_refresh_req", goods_period_refresh);
}

}  // namespace tw_server
