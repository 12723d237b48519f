#include "server/ranking_requests.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "server/answer.h"
#include "server/bad_request.h"
#include "server/request_catalogue.h"
#include "server/request_context.h"

namespace tw_server {

namespace {

struct team {
  std::int64_t hero_lv = -1;
  std::int64_t weapon = -1;
  std::int64_t armor = -1;
  std::int64_t soldier1 = -1;
  std::int64_t soldier2 = -1;
  std::int64_t soldier3 = -1;
  std::int64_t badge = -1;
};

constexpr std::int64_t MAX_INDEX = 1'000'000;

team read_team(const form& in_fields) {
  team t;
  t.hero_lv = in_fields.number_in("hero_lv", -1, 1'000'000'000'000);
  t.weapon = in_fields.number_in("weapon", -1, MAX_INDEX);
  t.armor = in_fields.number_in("armor", -1, MAX_INDEX);
  t.soldier1 = in_fields.number_in("soldier1", -1, MAX_INDEX);
  t.soldier2 = in_fields.number_in("soldier2", -1, MAX_INDEX);
  t.soldier3 = in_fields.number_in("soldier3", -1, MAX_INDEX);
  t.badge = in_fields.number_in("badge", -1, MAX_INDEX);
  return t;
}

// Every ranking request says which board it means; this server keeps only "r".
void require_redis_type(const form& in_fields) {
  if (in_fields.text("redis_type", 8) != "r") throw bad_request("field redis_type is not r");
}

std::int64_t read_lv(const form& in_fields) { return in_fields.number_in("lv", 1, ranking_requests::MAX_LV); }

// A name as it goes into an answer: nicknames refuse "," and "|", but a name stored before they
// did must still leave the packed team and the answer whole.
std::string clean_name(std::string in_name) {
  std::erase_if(in_name, [](char c) { return c == ',' || c == '|'; });
  return in_name;
}

// name, hero level, weapon, armour, soldiers 1 to 3, badge, view_party: nine parts.
std::string packed_team(const sql_statement& in_row, int in_first) {
  std::string out = clean_name(in_row.column_text(in_first));
  for (int i = 1; i < 9; ++i) {
    out.push_back(',');
    out += std::to_string(in_row.column_int(in_first + i));
  }
  return out;
}

std::string nickname_of(sql_connection& io_db, const std::string& in_uid) {
  sql_statement s = io_db.prepare("SELECT nickname FROM account WHERE uid = ?1");
  s.bind_all(in_uid);
  return s.step() && !s.column_is_null(0) ? s.column_text(0) : std::string();
}

// Fields uid, lv, stage, hero_lv, weapon, armor, soldier1..3, badge (P): "|1|lv|S", S the best
// stage the account holds on that level now. A lower or equal stage keeps the earlier record.
answer stage_set(request_context& in) {
  const std::int64_t lv = read_lv(in.fields);
  const std::int64_t stage = in.fields.number_in("stage", 1, ranking_requests::MAX_STAGE);
  const team t = read_team(in.fields);
  bool stored = false;
  std::string who;
  answer a = in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    who = uid;
    db.prepare(
          "INSERT INTO ranking_stage_best (uid, lv, stage, hero_lv, weapon, armor, soldier1, soldier2, soldier3, "
          "badge, set_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
          "ON CONFLICT (uid, lv) DO UPDATE SET stage = excluded.stage, hero_lv = excluded.hero_lv, "
          "weapon = excluded.weapon, armor = excluded.armor, soldier1 = excluded.soldier1, "
          "soldier2 = excluded.soldier2, soldier3 = excluded.soldier3, badge = excluded.badge, "
          "set_at = excluded.set_at WHERE excluded.stage > ranking_stage_best.stage")
        .bind_all(uid, lv, stage, t.hero_lv, t.weapon, t.armor, t.soldier1, t.soldier2, t.soldier3, t.badge, in.now)
        .run();
    stored = db.changes() > 0;
    sql_statement best = db.prepare("SELECT stage FROM ranking_stage_best WHERE uid = ?1 AND lv = ?2");
    best.bind_all(uid, lv);
    best.step();
    return answer().add(1).add(lv).add(best.column_int(0));
  });
  if (stored && in.note)
    in.note("ranking_stage_set_req: stored stage " + std::to_string(stage) + " on level " + std::to_string(lv) +
            " for " + who);
  return a;
}

// Where a record goes on a level's board: its new rank, and the ranks that move one down to make
// room (from .. to, none when from > to).
struct placement {
  std::int64_t rank = 1;
  std::int64_t shift_from = 1;
  std::int64_t shift_to = 0;
};

// A record only ever moves up (its stage never falls), so it lands just before the first other
// row ranked after its new place, found by one seek of the board's order; the rows between that
// one and its old place (every row after it, for a new record) move one down.
placement place(sql_connection& io_db, const std::string& in_uid, std::int64_t in_lv, std::int64_t in_stage,
                std::int64_t in_set_at, std::int64_t in_old_rank) {
  sql_statement worse = io_db.prepare(
      "SELECT rank FROM ranking_stage_board WHERE lv = ?1 AND uid <> ?4 AND (stage < ?2 OR (stage = ?2 AND "
      "(set_at > ?3 OR (set_at = ?3 AND uid > ?4)))) ORDER BY stage DESC, set_at, uid LIMIT 1");
  worse.bind_all(in_lv, in_stage, in_set_at, in_uid);
  placement p;
  if (!worse.step()) {
    // Nobody after it: last (where it was, or after the last row).
    if (in_old_rank > 0) {
      p.rank = in_old_rank;
    } else {
      sql_statement last = io_db.prepare("SELECT MAX(rank) FROM ranking_stage_board WHERE lv = ?1");
      last.bind_all(in_lv);
      p.rank = last.step() && !last.column_is_null(0) ? last.column_int(0) + 1 : 1;
    }
    return p;
  }
  const std::int64_t first_after = worse.column_int(0);
  if (in_old_rank > 0 && in_old_rank < first_after) {
    p.rank = in_old_rank;  // it passed nobody
    return p;
  }
  p.rank = first_after;
  p.shift_from = first_after;
  p.shift_to = in_old_rank > 0 ? in_old_rank - 1 : std::numeric_limits<std::int64_t>::max();
  return p;
}

// Fields uid, lv, stage, redis_type, name (may be left out), hero_lv, weapon, armor,
// soldier1..3, badge, view_party: "|1|lv|R", R the account's rank now. The stage goes on the
// board only up to the best the game server holds for the account and level, and never lowers
// the board's; the name shown is the account's nickname. No record on the game server: "|0".
answer stage_set_redis(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  const std::int64_t lv = read_lv(in.fields);
  const std::int64_t stage = in.fields.number_in("stage", 1, ranking_requests::MAX_STAGE);
  require_redis_type(in.fields);
  const team t = read_team(in.fields);
  const std::int64_t view_party = in.fields.number_in("view_party", 0, 1);
  return in.db.write([&](sql_connection& db) {
    sql_statement best = db.prepare("SELECT stage FROM ranking_stage_best WHERE uid = ?1 AND lv = ?2");
    best.bind_all(uid, lv);
    if (!best.step()) return answer().add(0);
    const std::int64_t allowed = std::min(stage, best.column_int(0));
    sql_statement old = db.prepare("SELECT stage, set_at, rank FROM ranking_stage_board WHERE uid = ?1 AND lv = ?2");
    old.bind_all(uid, lv);
    const bool had = old.step();
    const std::int64_t old_stage = had ? old.column_int(0) : 0;
    const std::int64_t old_rank = had ? old.column_int(2) : -1;
    const bool moves = !had || allowed > old_stage;
    const std::int64_t new_stage = moves ? allowed : old_stage;
    const std::int64_t set_at = moves ? in.now : old.column_int(1);
    std::int64_t rank = old_rank;
    if (moves) {
      const placement p = place(db, uid, lv, new_stage, set_at, old_rank);
      if (p.shift_from <= p.shift_to) {
        db.prepare("UPDATE ranking_stage_board SET rank = rank + 1 WHERE lv = ?1 AND rank BETWEEN ?2 AND ?3")
            .bind_all(lv, p.shift_from, p.shift_to)
            .run();
      }
      rank = p.rank;
    }
    db.prepare(
          "INSERT INTO ranking_stage_board (uid, lv, stage, set_at, name, hero_lv, weapon, armor, soldier1, "
          "soldier2, soldier3, badge, view_party, rank) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
          "?13, ?14) ON CONFLICT (uid, lv) DO UPDATE SET stage = excluded.stage, set_at = excluded.set_at, "
          "name = excluded.name, hero_lv = excluded.hero_lv, weapon = excluded.weapon, armor = excluded.armor, "
          "soldier1 = excluded.soldier1, soldier2 = excluded.soldier2, soldier3 = excluded.soldier3, "
          "badge = excluded.badge, view_party = excluded.view_party, rank = excluded.rank")
        .bind_all(uid, lv, new_stage, set_at, nickname_of(db, uid), t.hero_lv, t.weapon, t.armor, t.soldier1,
                  t.soldier2, t.soldier3, t.badge, view_party, rank)
        .run();
    return answer().add(1).add(lv).add(rank);
  });
}

// Fields uid, lv, redis_type: "|1|lv|R", R -1 without a row on that level.
answer stage_user_get(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  const std::int64_t lv = read_lv(in.fields);
  require_redis_type(in.fields);
  return in.db.read(
      [&](sql_connection& db) { return answer().add(1).add(lv).add(ranking_requests::rank_of(db, uid, lv)); });
}

// A level's rows from a rank on, in rank order.
constexpr const char* BOARD_COLUMNS =
    "SELECT uid, stage, name, hero_lv, weapon, armor, soldier1, soldier2, soldier3, badge, view_party, rank "
    "FROM ranking_stage_board WHERE lv = ?1 AND rank >= ?3 ORDER BY rank LIMIT ?2";

// Fields uid, lv, redis_type: "|1|" rows uid|name|stage|rank|armor|badge "|end": up to three
// players ranked next to the account, the closest first taken (above before below), in rank
// order; the first three for an account without a row.
answer stage_near_user_get(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  const std::int64_t lv = read_lv(in.fields);
  require_redis_type(in.fields);
  return in.db.read([&](sql_connection& db) {
    const std::int64_t mine = ranking_requests::rank_of(db, uid, lv);
    const int n = ranking_requests::NEAR_USERS;
    const std::int64_t first = mine < 1 ? 1 : std::max<std::int64_t>(1, mine - n);
    sql_statement s = db.prepare(BOARD_COLUMNS);
    s.bind_all(lv, std::int64_t{2 * n + 1}, first);
    struct near {
      std::int64_t rank;
      std::string uid, name;
      std::int64_t stage, armor, badge;
    };
    std::vector<near> rows;
    while (s.step()) {
      const std::int64_t rank = s.column_int(11);
      if (rank == mine) continue;
      rows.push_back({rank, s.column_text(0), clean_name(s.column_text(2)), s.column_int(1), s.column_int(5),
                      s.column_int(9)});
    }
    const std::int64_t centre = mine < 1 ? 0 : mine;
    std::stable_sort(rows.begin(), rows.end(), [centre](const near& a, const near& b) {
      return std::llabs(a.rank - centre) < std::llabs(b.rank - centre);
    });
    if (rows.size() > static_cast<std::size_t>(n)) rows.resize(n);
    std::sort(rows.begin(), rows.end(), [](const near& a, const near& b) { return a.rank < b.rank; });
    answer a;
    a.add(1);
    for (const near& r : rows) a.add(r.uid).add(r.name).add(r.stage).add(r.rank).add(r.armor).add(r.badge);
    return a.end();
  });
}

// Fields lv, start_rank, count (1 to 100), redis_type: "|1|lv|" rows uid|rank|stage|team "|end",
// the team packed in nine parts split by ",": name, hero level, weapon, armour, soldiers 1 to 3,
// badge, view_party. Past the last row: "|1|lv|end".
answer stage_get(request_context& in) {
  const std::int64_t lv = read_lv(in.fields);
  const std::int64_t start = in.fields.number_in("start_rank", 1, ranking_requests::MAX_STAGE);
  const std::int64_t count = in.fields.number_in("count", 1, ranking_requests::MAX_PAGE);
  require_redis_type(in.fields);
  return in.db.read([&](sql_connection& db) {
    sql_statement s = db.prepare(BOARD_COLUMNS);
    s.bind_all(lv, count, start);
    answer a;
    a.add(1).add(lv);
    while (s.step()) a.add(s.column_text(0)).add(s.column_int(11)).add(s.column_int(1)).add(packed_team(s, 2));
    return a.end();
  });
}

// Fields uid, lv, redis_type: "|1|lv|R|S|team|end", the account's own row as a page shows it;
// "|1|end" without one.
answer stage_my_record_get(request_context& in) {
  const std::string& uid = in.fields.token_text("uid", 32);
  const std::int64_t lv = read_lv(in.fields);
  require_redis_type(in.fields);
  return in.db.read([&](sql_connection& db) {
    answer a;
    a.add(1);
    sql_statement s = db.prepare(
        "SELECT stage, name, hero_lv, weapon, armor, soldier1, soldier2, soldier3, badge, view_party, rank "
        "FROM ranking_stage_board WHERE uid = ?1 AND lv = ?2");
    s.bind_all(uid, lv);
    if (s.step()) a.add(lv).add(s.column_int(10)).add(s.column_int(0)).add(packed_team(s, 1));
    return a.end();
  });
}

}  // namespace

std::int64_t ranking_requests::rank_of(sql_connection& io_db, const std::string& in_uid, std::int64_t in_lv) {
  sql_statement mine = io_db.prepare("SELECT rank FROM ranking_stage_board WHERE uid = ?1 AND lv = ?2");
  mine.bind_all(in_uid, in_lv);
  return mine.step() ? mine.column_int(0) : -1;
}

void ranking_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("ranking_stage_set_req", stage_set);
  out_catalogue.add("ranking_stage_set_redis_req", stage_set_redis);
  out_catalogue.add("ranking_stage_user_get_redis_req", stage_user_get);
  out_catalogue.add("ranking_stage_near_user_get_redis_req", stage_near_user_get);
  out_catalogue.add("ranking_stage_get_redis_req", stage_get);
  out_catalogue.add("ranking_stage_my_record_get_redis_req", stage_my_record_get);
}

}  // namespace tw_server
