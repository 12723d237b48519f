/*
 * Answers the raid's requests from database rows of seasons, totals, attempts and taken rewards.
 * Each handler opens a read or a write, checks the player inside it and builds its answer there.
 * The clock picks the season: the open one takes damage, the last begun one feeds records and
 * rankings, an ended one pays rewards. Hit points and totals can pass 64 bits, so they are stored
 * as text that big_number parses, changes and prints. Ranks are not stored: ranked_totals sorts a
 * season's totals anew for each use. A season is booked first, then takes ends, and pays once it
 * is over.
 */
#include "server/raid_requests.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/bad_request.h"
#include "server/request_catalogue.h"

namespace tw_server {

namespace {

constexpr std::int64_t GROUP_BASE = 10'000'000'000;  // ten decimal digits a group
constexpr int MAX_GROUP_INDEX = 100'000;
constexpr std::size_t MAX_GROUPS = 1000;
// Bounds a number's text before it is parsed. MAX_GROUPS normalised groups fit: an index of up to
// 6 digits, a comma, 10 digits and a slash make 18 characters, so about 18,000 in all.
constexpr std::size_t MAX_NUMBER_TEXT = 32 * 1024;
constexpr std::int64_t RANKING_MAX_COUNT = 100;
constexpr std::int64_t REWARD_GOODS = 0;
constexpr std::int64_t GOODS_STAR_STONE = 1;

// A non-negative big number in the game's text form: groups "index,value" joined by "/", highest
// first, each value below 10^10 once normalised ("" or "0,0" is zero).
class big_number {
 public:
  // None for a text that is not that form (an empty text is zero).
  static std::optional<big_number> parse(std::string_view in_text) {
    // Pieces may come in any order and repeat an index: the map sorts them and equal groups add
    // up, so "0,5/1,2/0,3" reads as "1,2/0,8". A carry past MAX_GROUP_INDEX throws bad_request
    // instead of giving none.
    big_number out;
    if (in_text.empty()) return out;
    std::size_t start = 0;
    std::size_t pieces = 0;
    // With a trailing slash, start equals the size and one more, empty piece is read, which is
    // refused for want of a comma. Otherwise the last piece sets start to size + 1 and the loop
    // ends.
    while (start <= in_text.size()) {
      const std::size_t slash = std::min(in_text.find('/', start), in_text.size());
      const std::string_view piece = in_text.substr(start, slash - start);
      start = slash + 1;
      if (++pieces > MAX_GROUPS) return std::nullopt;
      const std::size_t comma = piece.find(',');
      if (comma == std::string_view::npos) return std::nullopt;
      const std::optional<std::int64_t> g = digits(piece.substr(0, comma), 6);
      // Eighteen digits stay below 10^18, so the value fits 64 bits even when added to a group
      // already held, which is below 10^10.
      const std::optional<std::int64_t> v = digits(piece.substr(comma + 1), 18);
      if (!g || !v || *g > MAX_GROUP_INDEX) return std::nullopt;
      out.groups_[static_cast<int>(*g)] += *v;
      // Done after each piece and not once at the end: up to 1000 pieces may name the same group,
      // and their plain sum could overflow 64 bits.
      out.normalise();
    }
    return out;
  }

  // Enough as a test because normalise and sub_clamped leave no group with the value zero.
  bool is_zero() const { return groups_.empty(); }

  void add(const big_number& in_other) {
    for (const auto& [g, v] : in_other.groups_) groups_[g] += v;
    normalise();
  }

  // This minus the other, never below zero.
  void sub_clamped(const big_number& in_other) {
    // Past this test the number is the larger one, so no borrow is left over after its highest
    // group.
    if (compare(in_other) <= 0) {
      groups_.clear();
      return;
    }
    std::map<int, std::int64_t> out;
    std::int64_t borrow = 0;
    int last = -1;
    std::vector<int> keys;
    for (const auto& [g, v] : groups_) keys.push_back(g);
    for (const auto& [g, v] : in_other.groups_) keys.push_back(g);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (int g : keys) {
      // Groups between two keys are zero here: a borrow passes through them as all nines.
      if (borrow && last >= 0) {
        // For "2,1" minus "0,1", group 0 becomes 9999999999 and borrows, group 1 is filled with
        // 9999999999 here, and group 2 falls to 0 and is not stored.
        for (int between = last + 1; between < g; ++between) out[between] = GROUP_BASE - 1;
      }
      std::int64_t value = value_at(g) - in_other.value_at(g) - borrow;
      borrow = value < 0 ? 1 : 0;
      if (value < 0) value += GROUP_BASE;
      if (value > 0) out[g] = value;
      last = g;
    }
    groups_ = std::move(out);
    std::erase_if(groups_, [](const auto& in_group) { return in_group.second == 0; });
  }

  // -1, 0 or 1.
  int compare(const big_number& in_other) const {
    // Walks both numbers from the highest group down, and the first difference decides. As no
    // stored group is zero, a higher index wins whatever the values: "1,1" is above
    // "0,9999999999".
    auto a = groups_.rbegin();
    auto b = in_other.groups_.rbegin();
    while (a != groups_.rend() && b != in_other.groups_.rend()) {
      if (a->first != b->first) return a->first > b->first ? 1 : -1;
      if (a->second != b->second) return a->second > b->second ? 1 : -1;
      ++a;
      ++b;
    }
    if (a != groups_.rend()) return 1;
    if (b != in_other.groups_.rend()) return -1;
    return 0;
  }

  // The text form, highest group first; "0,0" for zero (an answer's field is never empty).
  std::string text() const {
    if (groups_.empty()) return "0,0";
    std::string out;
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
      if (!out.empty()) out += '/';
      // Values are not padded with zeros, since each carries its index: 20,000,000,005 is written
      // "1,2/0,5".
      out += std::to_string(it->first) + "," + std::to_string(it->second);
    }
    return out;
  }

 private:
  // Refuses an empty text, a sign or a space. The length limit is what keeps the sum below from
  // overflowing, so in_max must not exceed 18.
  static std::optional<std::int64_t> digits(std::string_view in_text, std::size_t in_max) {
    if (in_text.empty() || in_text.size() > in_max) return std::nullopt;
    std::int64_t out = 0;
    for (char c : in_text) {
      if (c < '0' || c > '9') return std::nullopt;
      out = out * 10 + (c - '0');
    }
    return out;
  }

  std::int64_t value_at(int in_group) const {
    auto it = groups_.find(in_group);
    return it == groups_.end() ? 0 : it->second;
  }

  // Restores the rule the other methods rely on, that each stored group lies between 1 and 10^10 -
  // 1. A group 0 of 25,000,000,000 becomes 5,000,000,000 with 2 carried into group 1.
  void normalise() {
    for (auto it = groups_.begin(); it != groups_.end();) {
      if (it->second >= GROUP_BASE) {
        const std::int64_t carry = it->second / GROUP_BASE;
        it->second %= GROUP_BASE;
        if (it->first + 1 > MAX_GROUP_INDEX) throw bad_request("a big number past its highest group");
        // Inserting into a map leaves the iterator valid, and the group above is visited next, so
        // a carry that overfills it travels on in the same pass.
        groups_[it->first + 1] += carry;
      }
      it = it->second == 0 ? groups_.erase(it) : std::next(it);
    }
  }

  std::map<int, std::int64_t> groups_;
};

// For texts from the database: one that parse gives none for counts as zero, where number_field
// refuses the request.
big_number number_of(const std::string& in_text) {
  std::optional<big_number> n = big_number::parse(in_text);
  return n ? *n : big_number();
}

// A big-number field the request must carry.
big_number number_field(const form& in_fields, std::string_view in_name) {
  std::optional<big_number> n = big_number::parse(in_fields.text(in_name, MAX_NUMBER_TEXT));
  if (!n) throw bad_request("field " + std::string(in_name) + " is not a big number");
  return *n;
}

struct season_row {
  std::int64_t season = 0;
  std::int64_t lv = 0;
  std::int64_t start_at = 0;
  std::int64_t end_at = 0;
  std::string hp;
  std::string hp_max;
};

// season_of reads the columns by position, so this order and its reads must change together.
#define TW_RAID_SEASON_COLUMNS "SELECT season, lv, start_at, end_at, hp, hp_max FROM raid_season "

std::optional<season_row> season_of(sql_statement& io_statement) {
  if (!io_statement.step()) return std::nullopt;
  return season_row{io_statement.column_int(0), io_statement.column_int(1), io_statement.column_int(2),
                    io_statement.column_int(3), io_statement.column_text(4), io_statement.column_text(5)};
}

// The season the lobby shows: the open or next one, else the last one (ended).
std::optional<season_row> shown_season(sql_connection& db, std::int64_t in_now) {
  // Booked seasons do not overlap, so the earliest start among those not yet ended is the open
  // season whenever there is one.
  sql_statement next = db.prepare(TW_RAID_SEASON_COLUMNS "WHERE end_at > ?1 ORDER BY start_at LIMIT 1");
  next.bind_all(in_now);
  if (auto s = season_of(next)) return s;
  sql_statement last = db.prepare(TW_RAID_SEASON_COLUMNS "ORDER BY season DESC LIMIT 1");
  return season_of(last);
}

std::optional<season_row> open_season(sql_connection& db, std::int64_t in_now) {
  // The start is inside the season and the end outside: if one ends at 200 and the next starts at
  // 200, the later one alone is open at 200.
  sql_statement s = db.prepare(TW_RAID_SEASON_COLUMNS "WHERE start_at <= ?1 AND end_at > ?1 ORDER BY start_at LIMIT 1");
  s.bind_all(in_now);
  return season_of(s);
}

// The season the records and rankings read: the last one begun.
std::optional<season_row> begun_season(sql_connection& db, std::int64_t in_now) {
  // The end is not tested, so results stay readable after a season closes, until the next one
  // begins.
  sql_statement s = db.prepare(TW_RAID_SEASON_COLUMNS "WHERE start_at <= ?1 ORDER BY season DESC LIMIT 1");
  s.bind_all(in_now);
  return season_of(s);
}

#undef TW_RAID_SEASON_COLUMNS

struct total_row {
  std::string uid;
  big_number total;
  std::int64_t updated_at = 0;
  std::int64_t hero_lv = -1;
  std::int64_t weapon = -1;
  std::int64_t armor = -1;
  std::int64_t badge = -1;
  std::string name;
};

// The season's totals, highest first (ties: who got there first, then the uid).
std::vector<total_row> ranked_totals(sql_connection& db, std::int64_t in_season) {
  // Sorting is left to the code below, since SQL would compare totals as text and put "9,1" above
  // "10,1". The join drops a total whose uid has no account row.
  sql_statement s = db.prepare(
      "SELECT t.uid, t.total, t.updated_at, t.hero_lv, t.weapon, t.armor, t.badge, a.nickname "
      "FROM raid_total t JOIN account a ON a.uid = t.uid WHERE t.season = ?1");
  s.bind_all(in_season);
  std::vector<total_row> out;
  while (s.step()) {
    // A null nickname is replaced by the uid, so the name shown is not null.
    total_row r{s.column_text(0), number_of(s.column_text(1)), s.column_int(2), s.column_int(3), s.column_int(4),
                s.column_int(5),  s.column_int(6),             s.column_is_null(7) ? s.column_text(0) : s.column_text(7)};
    out.push_back(std::move(r));
  }
  // The uid as last tie-break leaves no two rows equal, so the same data gives the same ranks in
  // each handler that sorts it.
  std::sort(out.begin(), out.end(), [](const total_row& a, const total_row& b) {
    const int c = a.total.compare(b.total);
    if (c != 0) return c > 0;
    if (a.updated_at != b.updated_at) return a.updated_at < b.updated_at;
    return a.uid < b.uid;
  });
  return out;
}

// 1 for the highest; 0 when the player has no total this season.
std::int64_t rank_of(const std::vector<total_row>& in_ranked, const std::string& in_uid) {
  for (std::size_t i = 0; i < in_ranked.size(); ++i) {
    if (in_ranked[i].uid == in_uid) return static_cast<std::int64_t>(i) + 1;
  }
  return 0;
}

struct standard_row {
  std::int64_t rank;
  std::int64_t amount;
};

// The reward bands by first rank (a band runs to the next one's first rank; the last is open), in
// star stones: a season whose boss fell pays the success table, any other the failure table.
constexpr standard_row STANDARD_SUCC[] = {{1, 5000}, {2, 3000}, {4, 2000}, {11, 1000}, {101, 500}};
constexpr standard_row STANDARD_FAIL[] = {{1, 2500}, {2, 1500}, {4, 1000}, {11, 500}, {101, 250}};

// The last band whose first rank is reached wins, so the tables must stay in rising order. Rank 5
// of a success passes 1, 2 and 4 but not 11 and gets 2000; rank 0 reaches no band and gets 0.
std::int64_t reward_amount(bool in_is_succ, std::int64_t in_rank) {
  std::int64_t amount = 0;
  for (const standard_row& r : in_is_succ ? std::span(STANDARD_SUCC) : std::span(STANDARD_FAIL)) {
    if (in_rank >= r.rank) amount = r.amount;
  }
  return amount;
}

// An answer kept as its text, given again field by field.
answer replay(const std::string& in_text) {
  answer out;
  // Starting at 1 steps over the leading bar: "|0,500|2|0,90" gives the fields "0,500", "2" and
  // "0,90". The split is exact because the answers end stores are numbers, which hold no bar.
  std::size_t start = 1;
  while (start <= in_text.size()) {
    const std::size_t bar = std::min(in_text.find('|', start), in_text.size());
    out.add(std::string_view(in_text).substr(start, bar - start));
    start = bar + 1;
  }
  return out;
}

// Field type: "|1|V|season|lv|hp|hp_max|start_sec|end_sec|type". Without any season booked the
// season and level are 0 and both count-downs 0 (the lobby shows maintenance).
answer info_get(request_context& in) {
  const std::int64_t type = in.fields.number_in("type", 0, 1);
  return in.db.read([&](sql_connection& db) {
    require_token_player(db, in.fields);
    answer a;
    a.add(1).add(in.settings.published_version());
    const std::optional<season_row> s = shown_season(db, in.now);
    if (!s) return a.add(0).add(0).add("0,0").add("0,0").add(0).add(0).add(type);
    a.add(s->season).add(s->lv).add(number_of(s->hp).text()).add(number_of(s->hp_max).text());
    // The count-down to the start stops at 0 once the season has begun: for one from 100 to 200,
    // time 40 gives 60 and 160, time 150 gives 0 and 50.
    return a.add(std::max<std::int64_t>(0, s->start_at - in.now)).add(s->end_at - in.now).add(type);
  });
}

// "|1|" success rows "rank|reward type|index|amount" "|end|" failure rows "|end".
answer standard_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    require_token_player(db, in.fields);
    answer a;
    a.add(1);
    // These are the tables reward_amount pays from, so a change to them alters what is shown and
    // what is paid together.
    for (const standard_row& r : STANDARD_SUCC) a.add(r.rank).add(REWARD_GOODS).add(GOODS_STAR_STONE).add(r.amount);
    a.end();
    for (const standard_row& r : STANDARD_FAIL) a.add(r.rank).add(REWARD_GOODS).add(GOODS_STAR_STONE).add(r.amount);
    return a.end();
  });
}

// Field uid: "|1|uid|total|attack|rank|db_index|hero_lv|weapon|armor|badge" in the last season begun
// (rank 0 and total "0,0" without a total).
answer record_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_token_player(db, in.fields);
    const std::optional<season_row> s = begun_season(db, in.now);
    const std::vector<total_row> ranked = s ? ranked_totals(db, s->season) : std::vector<total_row>();
    answer a;
    a.add(1).add(uid);
    const std::int64_t rank = rank_of(ranked, uid);
    // Also taken when no season has begun, as an empty list ranks nobody.
    if (rank == 0) return a.add("0,0").add(-1).add(0).add(0).add(-1).add(-1).add(-1).add(-1);
    const total_row& r = ranked[static_cast<std::size_t>(rank - 1)];
    return a.add(r.total.text()).add(-1).add(rank).add(0).add(r.hero_lv).add(r.weapon).add(r.armor).add(r.badge);
  });
}

// Fields start_rank (1 or more), count (1 to 100): "|1|" rows
// "uid|total|rank|name|db_index|hero_lv|weapon|armor|badge" "|end" of the last season begun.
answer ranking_get(request_context& in) {
  const std::int64_t start = in.fields.number_in("start_rank", 1, INT32_MAX);
  const std::int64_t count = in.fields.number_in("count", 1, RANKING_MAX_COUNT);
  return in.db.read([&](sql_connection& db) {
    require_token_player(db, in.fields);
    answer a;
    a.add(1);
    const std::optional<season_row> s = begun_season(db, in.now);
    if (!s) return a.end();
    const std::vector<total_row> ranked = ranked_totals(db, s->season);
    // A start of 4 and a count of 10 with 5 ranked players gives ranks 4 and 5; a start past the
    // last player gives no rows.
    for (std::int64_t rank = start; rank < start + count && rank <= static_cast<std::int64_t>(ranked.size()); ++rank) {
      const total_row& r = ranked[static_cast<std::size_t>(rank - 1)];
      a.add(r.uid).add(r.total.text()).add(rank).add(r.name).add(0).add(r.hero_lv).add(r.weapon).add(r.armor).add(
          r.badge);
    }
    return a.end();
  });
}

// Field uid: "|hp|total" of the open season, no result code ("0,0" for none).
answer hp_get(request_context& in) {
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_token_player(db, in.fields);
    const std::optional<season_row> s = open_season(db, in.now);
    // Unlike record_get, this looks at the open season alone, so between seasons both fields are
    // zero even for a player with a total in the last one.
    if (!s) return answer().add("0,0").add("0,0");
    sql_statement t = db.prepare("SELECT total FROM raid_total WHERE season = ?1 AND uid = ?2");
    t.bind_all(s->season, uid);
    const big_number total = t.step() ? number_of(t.column_text(0)) : big_number();
    return answer().add(number_of(s->hp).text()).add(total.text());
  });
}

// Fields uid, hp, score, score_view (read as sent, not used), damage, hero_lv, weapon, armor,
// badge, attempt: "|total|rank" then the boss's hit points left unless none are, no result code.
// No season open: "|0|-1". A repeated attempt id gets its first answer and changes nothing.
answer end(request_context& in) {
  // Read before the write begins, so a malformed number is refused before the database is touched.
  const big_number damage = number_field(in.fields, "damage");
  // Each of these four is -1 when left out, and the upsert writes that over the earlier value: a
  // total's row describes what its latest counted end sent.
  const std::int64_t hero_lv = in.fields.find("hero_lv") ? in.fields.number_in("hero_lv", -1, INT32_MAX) : -1;
  const std::int64_t weapon = in.fields.find("weapon") ? in.fields.number_in("weapon", -1, INT32_MAX) : -1;
  const std::int64_t armor = in.fields.find("armor") ? in.fields.number_in("armor", -1, INT32_MAX) : -1;
  const std::int64_t badge = in.fields.find("badge") ? in.fields.number_in("badge", -1, INT32_MAX) : -1;
  // Null when no attempt id was sent; nothing then marks the end as seen, and sending it again
  // counts again.
  const std::string* attempt = in.fields.find("attempt") ? &in.fields.token_text("attempt", 128) : nullptr;
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_token_player(db, in.fields);
    if (attempt) {
      // Looked up before the season is, so a repeat that arrives after the season has closed still
      // gets its first answer.
      sql_statement seen = db.prepare("SELECT answer FROM raid_attempt WHERE uid = ?1 AND attempt = ?2");
      seen.bind_all(uid, *attempt);
      if (seen.step()) return replay(seen.column_text(0));
    }
    const std::optional<season_row> s = open_season(db, in.now);
    // Returns before the attempt is stored, so the same id can still count later, when a season is
    // open.
    if (!s) return answer().add(0).add(-1);
    big_number hp = number_of(s->hp);
    // The clamp affects the boss alone: with 100 left, a damage of 250 brings it to zero and still
    // adds the full 250 to the player's total. Ends after the boss has fallen add to totals too.
    hp.sub_clamped(damage);
    db.prepare("UPDATE raid_season SET hp = ?2 WHERE season = ?1").bind_all(s->season, hp.text()).run();
    sql_statement t = db.prepare("SELECT total FROM raid_total WHERE season = ?1 AND uid = ?2");
    t.bind_all(s->season, uid);
    big_number total = t.step() ? number_of(t.column_text(0)) : big_number();
    total.add(damage);
    db.prepare(
          "INSERT INTO raid_total (season, uid, total, updated_at, hero_lv, weapon, armor, badge) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (season, uid) DO UPDATE SET total = excluded.total, "
          "updated_at = excluded.updated_at, hero_lv = excluded.hero_lv, weapon = excluded.weapon, "
          "armor = excluded.armor, badge = excluded.badge")
        .bind_all(s->season, uid, total.text(), in.now, hero_lv, weapon, armor, badge)
        .run();
    answer a;
    // Ranked after the upsert, so the order already includes the new total and its new time.
    a.add(total.text()).add(rank_of(ranked_totals(db, s->season), uid));
    if (!hp.is_zero()) a.add(hp.text());
    if (attempt) {
      // Keeps the text that replay splits. It is stored in the transaction that counts the damage,
      // so a failure cannot leave one without the other.
      db.prepare("INSERT INTO raid_attempt (uid, attempt, answer, made_at) VALUES (?1, ?2, ?3, ?4)")
          .bind_all(uid, *attempt, a.text(), in.now)
          .run();
    }
    return a;
  });
}

// Fields uid, db_idx: the reward of the last ended season the player has a total in and has not
// taken: "|1|total|succ|rank|lv|reward type|index|amount", the reward put in the mailbox as mail
// of text type 4 in the same transaction. None to take: "|0".
answer reward_take(request_context& in) {
  in.fields.number("db_idx");
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_token_player(db, in.fields);
    // The test on end_at is the opposite of open_season's, so an end no longer changes the totals
    // being paid. One season is paid a call, newest first: with 5 and 6 untaken, the first call
    // pays 6 and the next 5.
    sql_statement s = db.prepare(
        "SELECT s.season, s.lv, s.hp FROM raid_season s JOIN raid_total t ON t.season = s.season AND t.uid = ?1 "
        "WHERE s.end_at <= ?2 AND NOT EXISTS (SELECT 1 FROM raid_reward_taken r WHERE r.season = s.season AND "
        "r.uid = ?1) ORDER BY s.season DESC LIMIT 1");
    s.bind_all(uid, in.now);
    if (!s.step()) return answer().add(0);
    const std::int64_t season = s.column_int(0);
    const std::int64_t lv = s.column_int(1);
    // The outcome belongs to the season, not the player: zero hit points left means success for
    // everyone with a total in it.
    const bool is_succ = number_of(s.column_text(2)).is_zero();
    const std::vector<total_row> ranked = ranked_totals(db, season);
    const std::int64_t rank = rank_of(ranked, uid);
    const std::int64_t amount = reward_amount(is_succ, rank);
    // This row is what the NOT EXISTS above looks for, so the next call passes over this season.
    db.prepare("INSERT INTO raid_reward_taken (season, uid, taken_at) VALUES (?1, ?2, ?3)")
        .bind_all(season, uid, in.now)
        .run();
    if (amount > 0) {
      db.prepare(
            "INSERT INTO mail (uid, text_type, reward_type, reward_index, amount, sent_at) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
          .bind_all(uid, raid_requests::TEXT_TYPE_RAID, REWARD_GOODS, GOODS_STAR_STONE, amount, in.now)
          .run();
    }
    const total_row& mine = ranked[static_cast<std::size_t>(rank - 1)];
    return answer()
        .add(1)
        .add(mine.total.text())
        .add(is_succ ? 1 : 0)
        .add(rank)
        .add(lv)
        .add(REWARD_GOODS)
        .add(GOODS_STAR_STONE)
        .add(amount);
  });
}

}  // namespace

bool raid_requests::book_season(sql_connection& io_db, std::int64_t in_start, std::int64_t in_end, std::int64_t in_lv,
                                const std::string& in_hp) {
  const std::optional<big_number> hp = big_number::parse(in_hp);
  if (!hp || hp->is_zero() || in_end <= in_start) return false;
  sql_statement last = io_db.prepare("SELECT season, end_at FROM raid_season ORDER BY season DESC LIMIT 1");
  std::int64_t season = 1;
  if (last.step()) {
    // A start equal to the last end is accepted, as the end lies outside its season. Numbers and
    // times therefore rise together, which the season queries rely on when they order by either.
    if (in_start < last.column_int(1)) return false;
    season = last.column_int(0) + 1;
  }
  // The fifth value fills both hp and hp_max, so the boss begins at full strength; end then lowers
  // hp alone. The text stored is the normalised one, not the caller's.
  io_db.prepare("INSERT INTO raid_season (season, lv, start_at, end_at, hp, hp_max) VALUES (?1, ?2, ?3, ?4, ?5, ?5)")
      .bind_all(season, in_lv, in_start, in_end, hp->text())
      .run();
  return true;
}

// The handlers are local to this source file, so a new one can be reached by a request once it is
// added here.
void raid_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("raid_nightcat_info_get_req", info_get);
  out_catalogue.add("raid_nightcat_standard_get_req", standard_get);
  out_catalogue.add("raid_nightcat_record_get_req", record_get);
  out_catalogue.add("raid_nightcat_ranking_get_req", ranking_get);
  out_catalogue.add("raid_nightcat_hp_get_req", hp_get);
  out_catalogue.add("raid_nightcat_end_req", end);
  out_catalogue.add("raid_nightcat_reward_take_req", reward_take);
}

}  // namespace tw_server
