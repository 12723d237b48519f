#include "server/pvp_requests.h"

#include <algorithm>
#include <optional>
#include <string>

#include "server/access_tokens.h"
#include "server/answer.h"
#include "server/bad_request.h"
#include "server/request_catalogue.h"
#include "server/server_day.h"

namespace tw_server {

namespace {

constexpr std::int64_t DAY_SEC = 86400;
// Kinds of the standard table and of taken rewards.
constexpr std::int64_t STANDARD_SCORE = 0;
constexpr std::int64_t STANDARD_SEASON = 1;
constexpr std::int64_t STANDARD_DAILY = 2;
constexpr std::int64_t TAKEN_SEASON = 0;
constexpr std::int64_t TAKEN_DAILY = 1;
constexpr std::int64_t ATTACK = 1;
constexpr std::int64_t DEFENSE = 0;
constexpr std::int64_t WIN = 1;
constexpr std::int64_t LOSE = 0;

struct season_row {
  std::int64_t season = -1;
  std::int64_t end_at = 0;
};

// The season running now, if any.
std::optional<season_row> running_season(sql_connection& db, std::int64_t in_now) {
  sql_statement s = db.prepare(
      "SELECT season, end_at FROM pvp_season WHERE start_at <= ?1 AND ?1 < end_at ORDER BY season DESC LIMIT 1");
  s.bind_all(in_now);
  if (!s.step()) return std::nullopt;
  return season_row{s.column_int(0), s.column_int(1)};
}

// The season a record is read in: the running one, else the last one begun.
std::int64_t record_season(sql_connection& db, std::int64_t in_now) {
  if (auto s = running_season(db, in_now)) return s->season;
  sql_statement s = db.prepare("SELECT season FROM pvp_season WHERE start_at <= ?1 ORDER BY season DESC LIMIT 1");
  s.bind_all(in_now);
  return s.step() ? s.column_int(0) : -1;
}

struct standing {
  std::int64_t score = pvp_requests::DEFAULT_SCORE;
  std::int64_t win = 0, lose = 0, attack = 0;
  std::int64_t hero_lv = -1, weapon = -1, armor = -1, soldier1 = -1, soldier2 = -1, soldier3 = -1, badge = -1;
  std::int64_t party_show = 1;
};

standing standing_of(sql_connection& db, std::int64_t in_season, const std::string& in_uid) {
  sql_statement s = db.prepare(
      "SELECT score, win, lose, attack, hero_lv, weapon, armor, soldier1, soldier2, soldier3, badge, party_show "
      "FROM pvp_score WHERE season = ?1 AND uid = ?2");
  s.bind_all(in_season, in_uid);
  standing out;
  if (!s.step()) return out;
  out = {s.column_int(0), s.column_int(1), s.column_int(2), s.column_int(3), s.column_int(4), s.column_int(5),
         s.column_int(6), s.column_int(7), s.column_int(8), s.column_int(9), s.column_int(10), s.column_int(11)};
  return out;
}

void ensure_standing(sql_connection& db, std::int64_t in_season, const std::string& in_uid) {
  db.prepare("INSERT INTO pvp_score (season, uid, score) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING")
      .bind_all(in_season, in_uid, pvp_requests::DEFAULT_SCORE)
      .run();
}

std::int64_t rank_of(sql_connection& db, std::int64_t in_season, std::int64_t in_score) {
  sql_statement s = db.prepare("SELECT COUNT(*) FROM pvp_score WHERE season = ?1 AND score > ?2");
  s.bind_all(in_season, in_score);
  return s.step() ? s.column_int(0) + 1 : 1;
}

std::int64_t daily_rank_of(sql_connection& db, std::int64_t in_day, std::int64_t in_score) {
  sql_statement s = db.prepare("SELECT COUNT(*) FROM pvp_daily WHERE day = ?1 AND score > ?2");
  s.bind_all(in_day, in_score);
  return s.step() ? s.column_int(0) + 1 : 1;
}

// The name another player sees: the nickname, or the uid before one is chosen.
std::string name_of(sql_connection& db, const std::string& in_uid) {
  sql_statement s = db.prepare("SELECT nickname FROM account WHERE uid = ?1");
  s.bind_all(in_uid);
  if (s.step() && !s.column_is_null(0) && !s.column_text(0).empty()) return s.column_text(0);
  return in_uid;
}

std::int64_t db_index_of(sql_connection& db, const std::string& in_uid) {
  sql_statement s = db.prepare("SELECT db_index FROM account WHERE uid = ?1");
  s.bind_all(in_uid);
  return s.step() ? s.column_int(0) : 0;
}

std::optional<std::string> opponent_of(sql_connection& db, const std::string& in_uid) {
  sql_statement s = db.prepare("SELECT enemy_uid FROM pvp_opponent WHERE uid = ?1");
  s.bind_all(in_uid);
  if (!s.step()) return std::nullopt;
  return s.column_text(0);
}

std::int64_t standard_score(sql_connection& db, std::int64_t in_attack_type, std::int64_t in_result,
                            std::int64_t in_sub_type) {
  sql_statement s = db.prepare("SELECT d FROM pvp_standard WHERE kind = ?1 AND a = ?2 AND b = ?3 AND c = ?4");
  s.bind_all(STANDARD_SCORE, in_attack_type, in_result, in_sub_type);
  return s.step() ? s.column_int(0) : 0;
}

// The score comparison of one side: smaller 0, equal 1, bigger 2.
std::int64_t sub_type(std::int64_t in_mine, std::int64_t in_other) {
  return in_mine < in_other ? 0 : in_mine == in_other ? 1 : 2;
}

struct reward_row {
  std::int64_t type = -1, index = -1, amount = 0;
};

// The reward of a rank: the row of the largest starting rank not above it.
std::optional<reward_row> reward_of(sql_connection& db, std::int64_t in_kind, std::int64_t in_rank) {
  sql_statement s = db.prepare("SELECT b, c, d FROM pvp_standard WHERE kind = ?1 AND a <= ?2 ORDER BY a DESC LIMIT 1");
  s.bind_all(in_kind, in_rank);
  if (!s.step()) return std::nullopt;
  return reward_row{s.column_int(0), s.column_int(1), s.column_int(2)};
}

void add_daily(sql_connection& db, std::int64_t in_day, const std::string& in_uid, std::int64_t in_change,
               bool in_win) {
  db.prepare(
        "INSERT INTO pvp_daily (day, uid, score, win, lose) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (day, uid) DO UPDATE SET score = score + excluded.score, win = win + excluded.win, "
        "lose = lose + excluded.lose")
      .bind_all(in_day, in_uid, in_change, in_win ? 1 : 0, in_win ? 0 : 1)
      .run();
}

struct open_battle {
  std::int64_t id = -1;
  std::string enemy_uid;
  std::int64_t season = -1;
};

std::optional<open_battle> open_battle_of(sql_connection& db, const std::string& in_uid) {
  sql_statement s = db.prepare(
      "SELECT id, enemy_uid, season FROM pvp_battle WHERE uid = ?1 AND ended_at IS NULL ORDER BY id DESC LIMIT 1");
  s.bind_all(in_uid);
  if (!s.step()) return std::nullopt;
  return open_battle{s.column_int(0), s.column_text(1), s.column_int(2)};
}

struct scored {
  std::int64_t before = 0, after = 0;
};

// Scores an open battle once: the attacker by its ATTACK row, the defender by its DEFENSE row
// with the other result, neither below 0; both days' standings follow.
scored score_battle(sql_connection& db, const std::string& in_uid, const open_battle& in_battle, std::int64_t in_result,
                    std::int64_t in_now, std::int64_t in_day) {
  ensure_standing(db, in_battle.season, in_uid);
  ensure_standing(db, in_battle.season, in_battle.enemy_uid);
  const standing me = standing_of(db, in_battle.season, in_uid);
  const standing enemy = standing_of(db, in_battle.season, in_battle.enemy_uid);
  const std::int64_t enemy_result = in_result == WIN ? LOSE : WIN;
  const std::int64_t mine =
      std::max<std::int64_t>(0, me.score + standard_score(db, ATTACK, in_result, sub_type(me.score, enemy.score)));
  const std::int64_t theirs = std::max<std::int64_t>(
      0, enemy.score + standard_score(db, DEFENSE, enemy_result, sub_type(enemy.score, me.score)));
  const char* const update =
      "UPDATE pvp_score SET score = ?3, win = win + ?4, lose = lose + ?5 WHERE season = ?1 AND uid = ?2";
  db.prepare(update).bind_all(in_battle.season, in_uid, mine, in_result == WIN ? 1 : 0, in_result == WIN ? 0 : 1).run();
  db.prepare(update)
      .bind_all(in_battle.season, in_battle.enemy_uid, theirs, enemy_result == WIN ? 1 : 0, enemy_result == WIN ? 0 : 1)
      .run();
  add_daily(db, in_day, in_uid, mine - me.score, in_result == WIN);
  add_daily(db, in_day, in_battle.enemy_uid, theirs - enemy.score, enemy_result == WIN);
  db.prepare(
        "UPDATE pvp_battle SET ended_at = ?2, result = ?3, score_before = ?4, score_after = ?5, "
        "enemy_score_before = ?6, enemy_score_after = ?7 WHERE id = ?1")
      .bind_all(in_battle.id, in_now, in_result, me.score, mine, enemy.score, theirs)
      .run();
  return {me.score, mine};
}

std::int64_t today(request_context& in) { return server_day_of(in.now, in.settings.day_start_sec()); }

// ---- Requests.

// Fields type (0 refresh, 1 battle start); no uid (the token's account): "|1|V|S|SL|DL|T": the
// client version required, the season, its seconds left (0 between seasons), the seconds to the
// next server day, the type echoed. A server that never had a season opens season 1 now.
answer enable(request_context& in) {
  const std::int64_t type = in.fields.number_in("type", 0, 1);
  return in.db.write([&](sql_connection& db) {
    require_token_player(db, in.fields);
    if (db.query_int("SELECT COUNT(*) FROM pvp_season") == 0) {
      pvp_requests::set_season(db, in.now, in.now + pvp_requests::SEASON_DAYS * DAY_SEC);
    }
    const std::optional<season_row> running = running_season(db, in.now);
    const std::int64_t season = running ? running->season : record_season(db, in.now);
    answer a;
    a.add(1).add(in.settings.published_version()).add(season).add(running ? running->end_at - in.now : 0);
    a.add(server_day_seconds_left(in.now, in.settings.day_start_sec())).add(type);
    return a;
  });
}

// Fields uid: "|U|D|N|S|W|L|A|R": an account with an uploaded save other than the caller's,
// remembered as the caller's opponent, with its standing in the running season. "|-1" when there
// is none or no season runs.
answer find_enemy(request_context& in) {
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    const std::optional<season_row> running = running_season(db, in.now);
    if (!running) return answer().add(-1);
    sql_statement s = db.prepare("SELECT uid FROM save_copy WHERE uid <> ?1 ORDER BY random() LIMIT 1");
    s.bind_all(uid);
    if (!s.step()) return answer().add(-1);
    const std::string enemy = s.column_text(0);
    db.prepare(
          "INSERT INTO pvp_opponent (uid, enemy_uid) VALUES (?1, ?2) "
          "ON CONFLICT (uid) DO UPDATE SET enemy_uid = excluded.enemy_uid")
        .bind_all(uid, enemy)
        .run();
    const standing st = standing_of(db, running->season, enemy);
    answer a;
    a.add(enemy).add(db_index_of(db, enemy)).add(name_of(db, enemy)).add(st.score).add(st.win).add(st.lose);
    a.add(st.attack).add(rank_of(db, running->season, st.score));
    return a;
  });
}

// Fields uid (the opponent's), db_idx; the token is the caller's: "|1|DATA", the opponent's
// uploaded save, only for the opponent the caller's last search gave. "|0" for any other.
answer enemy_get(request_context& in) {
  const std::string& enemy = in.fields.token_text("uid", 32);
  in.fields.number("db_idx");
  return in.db.read([&](sql_connection& db) {
    const std::string* token = in.fields.find("token");
    const std::string caller = token ? access_tokens::owner(db, *token) : std::string();
    if (caller.empty()) throw token_refused{};
    const std::optional<std::string> opponent = opponent_of(db, caller);
    if (!opponent || *opponent != enemy) return answer().add(0);
    sql_statement s = db.prepare("SELECT data FROM save_copy WHERE uid = ?1");
    s.bind_all(enemy);
    if (!s.step()) return answer().add(0);
    return answer().add(1).add(s.column_text(0));
  });
}

// Fields uid, enemy_uid: "|1", a battle against the caller's opponent opened in the running
// season and counted as an attack. A battle still open is scored first as a loss (its end never
// came). "|0" for another opponent or no season.
answer start(request_context& in) {
  const std::string& enemy = in.fields.token_text("enemy_uid", 32);
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    const std::optional<season_row> running = running_season(db, in.now);
    const std::optional<std::string> opponent = opponent_of(db, uid);
    if (!running || !opponent || *opponent != enemy) return answer().add(0);
    if (auto open = open_battle_of(db, uid)) score_battle(db, uid, *open, LOSE, in.now, today(in));
    ensure_standing(db, running->season, uid);
    db.prepare("UPDATE pvp_score SET attack = attack + 1 WHERE season = ?1 AND uid = ?2")
        .bind_all(running->season, uid)
        .run();
    db.prepare(
          "INSERT INTO pvp_battle (uid, enemy_uid, season, day, started_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind_all(uid, enemy, running->season, today(in), in.now)
        .run();
    return answer().add(1);
  });
}

// Fields uid, enemy_uid ("-1": whichever battle is open), result (0 lose, 1 win), hero_lv,
// weapon, armor, soldier1, soldier2, soldier3, badge: "|S|B|R|N" (no result code): the caller's
// score after and before, its rank, the opponent's name; the team is kept for the rankings. The
// open battle is scored once; without one (a repeat included), or for another opponent, "|0"
// and nothing changes.
answer end(request_context& in) {
  const std::string& enemy = in.fields.token_text("enemy_uid", 32);
  const std::int64_t result = in.fields.number_in("result", 0, 1);
  const std::int64_t hero_lv = in.fields.number_in("hero_lv", -1, INT32_MAX);
  const std::int64_t team[] = {in.fields.number_in("weapon", -1, INT32_MAX),  in.fields.number_in("armor", -1, INT32_MAX),
                               in.fields.number_in("soldier1", -1, INT32_MAX), in.fields.number_in("soldier2", -1, INT32_MAX),
                               in.fields.number_in("soldier3", -1, INT32_MAX), in.fields.number_in("badge", -1, INT32_MAX)};
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    const std::optional<open_battle> open = open_battle_of(db, uid);
    if (!open || (enemy != "-1" && enemy != open->enemy_uid)) return answer().add(0);
    const scored s = score_battle(db, uid, *open, result, in.now, today(in));
    db.prepare(
          "UPDATE pvp_score SET hero_lv = ?3, weapon = ?4, armor = ?5, soldier1 = ?6, soldier2 = ?7, soldier3 = ?8, "
          "badge = ?9 WHERE season = ?1 AND uid = ?2")
        .bind_all(open->season, uid, hero_lv, team[0], team[1], team[2], team[3], team[4], team[5])
        .run();
    answer a;
    a.add(s.after).add(s.before).add(rank_of(db, open->season, s.after)).add(name_of(db, open->enemy_uid));
    return a;
  });
}

// Fields start_rank (from 1), count (1 to MAX_PAGE); no uid: "|1|" rows "uid|score|rank|name|db
// index|party shown|hero level|weapon|armor|soldier1|soldier2|soldier3|badge" "|end" of the
// running (or last) season from that place on, by score.
answer ranking_get(request_context& in) {
  const std::int64_t start_rank = in.fields.number_in("start_rank", 1, INT32_MAX);
  const std::int64_t count = in.fields.number_in("count", 1, pvp_requests::MAX_PAGE);
  return in.db.read([&](sql_connection& db) {
    require_token_player(db, in.fields);
    const std::int64_t season = record_season(db, in.now);
    answer a;
    a.add(1);
    sql_statement s = db.prepare(
        "SELECT uid, score, party_show, hero_lv, weapon, armor, soldier1, soldier2, soldier3, badge FROM pvp_score "
        "WHERE season = ?1 ORDER BY score DESC, uid LIMIT ?2 OFFSET ?3");
    s.bind_all(season, count, start_rank - 1);
    while (s.step()) {
      const std::string uid = s.column_text(0);
      const std::int64_t score = s.column_int(1);
      a.add(uid).add(score).add(rank_of(db, season, score)).add(name_of(db, uid)).add(db_index_of(db, uid));
      for (int c = 2; c <= 9; ++c) a.add(s.column_int(c));
    }
    return a.end();
  });
}

// Fields uid: "|1|U|S|W|L|A|R|D|P|H|WP|AR|S1|S2|S3|B": the caller's standing in the running (or
// last) season and the team it last fought with.
answer record_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    const std::int64_t season = record_season(db, in.now);
    const standing st = standing_of(db, season, uid);
    answer a;
    a.add(1).add(uid).add(st.score).add(st.win).add(st.lose).add(st.attack).add(rank_of(db, season, st.score));
    a.add(db_index_of(db, uid)).add(st.party_show).add(st.hero_lv).add(st.weapon).add(st.armor);
    a.add(st.soldier1).add(st.soldier2).add(st.soldier3).add(st.badge);
    return a;
  });
}

// Fields uid: "|1|" rows "opponent's name|attacker|defender|attacker's score|defender's
// score|attacker's change|defender's change|time" "|end": the caller's last HISTORY_ROWS scored
// battles, attacking or attacked, newest first.
answer battle_result_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    answer a;
    a.add(1);
    sql_statement s = db.prepare(
        "SELECT uid, enemy_uid, score_after, enemy_score_after, score_after - score_before, "
        "enemy_score_after - enemy_score_before, strftime('%Y-%m-%d %H:%M:%S', ended_at, 'unixepoch') FROM pvp_battle "
        "WHERE (uid = ?1 OR enemy_uid = ?1) AND ended_at IS NOT NULL ORDER BY id DESC LIMIT ?2");
    s.bind_all(uid, pvp_requests::HISTORY_ROWS);
    while (s.step()) {
      const std::string left = s.column_text(0);
      const std::string right = s.column_text(1);
      a.add(name_of(db, left == uid ? right : left)).add(left).add(right);
      for (int c = 2; c <= 5; ++c) a.add(s.column_int(c));
      a.add(s.column_text(6));
    }
    return a.end();
  });
}

// Fields period (from 1), count (1 to MAX_PAGE); no uid: "|1|" rows "season|score|win|lose|name|hero
// level|armor|soldier1|soldier2|soldier3|badge" "|end": the first of each ended season from that
// one down, newest first (a season nobody played has no row).
answer hof_get(request_context& in) {
  const std::int64_t period = in.fields.number_in("period", 1, INT32_MAX);
  const std::int64_t count = in.fields.number_in("count", 1, pvp_requests::MAX_PAGE);
  return in.db.read([&](sql_connection& db) {
    require_token_player(db, in.fields);
    answer a;
    a.add(1);
    sql_statement s = db.prepare(
        "SELECT p.season, p.score, p.win, p.lose, p.uid, p.hero_lv, p.armor, p.soldier1, p.soldier2, p.soldier3, "
        "p.badge FROM pvp_season AS e JOIN pvp_score AS p ON p.season = e.season "
        "WHERE e.season <= ?1 AND e.end_at <= ?2 AND p.uid = (SELECT q.uid FROM pvp_score AS q WHERE q.season = "
        "e.season ORDER BY q.score DESC, q.uid LIMIT 1) ORDER BY e.season DESC LIMIT ?3");
    s.bind_all(period, in.now, count);
    while (s.step()) {
      for (int c = 0; c <= 3; ++c) a.add(s.column_int(c));
      a.add(name_of(db, s.column_text(4)));
      for (int c = 5; c <= 10; ++c) a.add(s.column_int(c));
    }
    return a.end();
  });
}

// No fields but the token: "|1|" score rows "attack type|result|comparison|change" "|end|" season
// reward rows "from rank|reward type|index|amount" "|end|" the day's the same "|end".
answer standard_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    require_token_player(db, in.fields);
    answer a;
    a.add(1);
    for (std::int64_t kind : {STANDARD_SCORE, STANDARD_SEASON, STANDARD_DAILY}) {
      sql_statement s = db.prepare("SELECT a, b, c, d FROM pvp_standard WHERE kind = ?1 ORDER BY a DESC, b DESC, c");
      s.bind_all(kind);
      while (s.step()) a.add(s.column_int(0)).add(s.column_int(1)).add(s.column_int(2)).add(s.column_int(3));
      a.end();
    }
    return a;
  });
}

struct period_answer {
  std::int64_t score = 0, win = 0, lose = 0, rank = 0;
  reward_row reward;
};

void add_period(answer& io_answer, const period_answer& in) {
  io_answer.add(in.score).add(in.win).add(in.lose).add(in.rank);
  io_answer.add(in.reward.type).add(in.reward.index).add(in.reward.amount);
}

// Marks the period taken and mails its reward; the reward paid.
reward_row pay(sql_connection& db, const std::string& in_uid, std::int64_t in_taken_kind, std::int64_t in_period,
               std::int64_t in_standard_kind, std::int64_t in_rank, std::int64_t in_now) {
  db.prepare("INSERT INTO pvp_reward_taken (uid, kind, period) VALUES (?1, ?2, ?3)")
      .bind_all(in_uid, in_taken_kind, in_period)
      .run();
  const std::optional<reward_row> reward = reward_of(db, in_standard_kind, in_rank);
  if (!reward || reward->amount <= 0) return {};
  db.prepare(
        "INSERT INTO mail (uid, text_type, reward_type, reward_index, amount, sent_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
      .bind_all(in_uid, pvp_requests::REWARD_TEXT_TYPE, reward->type, reward->index, reward->amount, in_now)
      .run();
  return *reward;
}

struct found_period {
  std::int64_t period;
  period_answer values;
};

// The period of the first row (period, score, win, lose), read out whole before anything is
// written.
template <class... Ts>
std::optional<found_period> first_period(sql_connection& db, const char* in_sql, const Ts&... in_values) {
  sql_statement s = db.prepare(in_sql);
  s.bind_all(in_values...);
  if (!s.step()) return std::nullopt;
  return found_period{s.column_int(0), {s.column_int(1), s.column_int(2), s.column_int(3), 0, {}}};
}

constexpr const char* SEASON_TO_TAKE =
    "SELECT p.season, p.score, p.win, p.lose FROM pvp_score AS p JOIN pvp_season AS e ON e.season = p.season "
    "WHERE p.uid = ?1 AND e.end_at <= ?2 AND NOT EXISTS (SELECT 1 FROM pvp_reward_taken AS t WHERE t.uid = ?1 "
    "AND t.kind = ?3 AND t.period = p.season) ORDER BY p.season DESC LIMIT 1";
constexpr const char* DAY_TO_TAKE =
    "SELECT d.day, d.score, d.win, d.lose FROM pvp_daily AS d WHERE d.uid = ?1 AND d.day < ?2 AND NOT EXISTS "
    "(SELECT 1 FROM pvp_reward_taken AS t WHERE t.uid = ?1 AND t.kind = ?3 AND t.period = d.day) "
    "ORDER BY d.day DESC LIMIT 1";

// Fields uid, db_idx: "|1|" then the season "score|win|lose|rank|reward type|index|amount" and the
// day's the same: the last ended season and the last ended server day the caller played and has
// not taken yet, each taken once, its reward mailed in this transaction. A part with nothing to
// take reads "0|0|0|0|-1|-1|0".
answer reward_take(request_context& in) {
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    period_answer season;
    if (std::optional<found_period> f = first_period(db, SEASON_TO_TAKE, uid, in.now, TAKEN_SEASON)) {
      season = f->values;
      season.rank = rank_of(db, f->period, season.score);
      season.reward = pay(db, uid, TAKEN_SEASON, f->period, STANDARD_SEASON, season.rank, in.now);
    }
    period_answer daily;
    if (std::optional<found_period> f = first_period(db, DAY_TO_TAKE, uid, today(in), TAKEN_DAILY)) {
      daily = f->values;
      daily.rank = daily_rank_of(db, f->period, daily.score);
      daily.reward = pay(db, uid, TAKEN_DAILY, f->period, STANDARD_DAILY, daily.rank, in.now);
    }
    answer a;
    a.add(1);
    add_period(a, season);
    add_period(a, daily);
    return a;
  });
}

}  // namespace

std::int64_t pvp_requests::set_season(sql_connection& in_db, std::int64_t in_start, std::int64_t in_end) {
  if (in_end <= in_start) {
    const std::optional<season_row> running = running_season(in_db, in_start);
    if (!running) return -1;
    in_db.prepare("UPDATE pvp_season SET end_at = ?2 WHERE season = ?1").bind_all(running->season, in_start).run();
    return running->season;
  }
  const std::int64_t number = in_db.query_int("SELECT COALESCE(MAX(season), 0) + 1 FROM pvp_season");
  in_db.prepare("INSERT INTO pvp_season (season, start_at, end_at) VALUES (?1, ?2, ?3)")
      .bind_all(number, in_start, in_end)
      .run();
  return number;
}

int pvp_requests::seed_opponents(sql_connection& in_db, const std::vector<seed>& in_seeds, std::int64_t in_now) {
  int written = 0;
  for (const seed& s : in_seeds) {
    sql_statement exists = in_db.prepare("SELECT 1 FROM account WHERE uid = ?1");
    exists.bind_all(s.uid);
    if (exists.step()) continue;
    in_db.prepare("INSERT INTO account (uid, registered, nickname, login_count, created_at) VALUES (?1, 1, ?2, 1, ?3)")
        .bind_all(s.uid, s.nickname, in_now)
        .run();
    in_db.prepare("INSERT INTO save_copy (uid, data, saved_at) VALUES (?1, ?2, ?3)").bind_all(s.uid, s.save, in_now).run();
    ++written;
  }
  return written;
}

void pvp_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("pvp_basic_enable_req", enable);
  out_catalogue.add("pvp_basic_find_enemy_req", find_enemy);
  out_catalogue.add("enemy_get_req", enemy_get);
  out_catalogue.add("pvp_basic_start_req", start);
  out_catalogue.add("pvp_basic_end_req", end);
  out_catalogue.add("pvp_basic_ranking_get_req", ranking_get);
  out_catalogue.add("pvp_basic_record_get_req", record_get);
  out_catalogue.add("pvp_basic_battle_result_get_req", battle_result_get);
  out_catalogue.add("pvp_basic_hof_get_req", hof_get);
  out_catalogue.add("pvp_basic_standard_get_req", standard_get);
  out_catalogue.add("pvp_basic_reward_take_req", reward_take);
}

}  // namespace tw_server
