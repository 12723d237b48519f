// The asynchronous PvP: seasons (set by the control endpoint; the first enable request of a
// server without any opens season 1 for SEASON_DAYS), each account's season standing (from
// DEFAULT_SCORE) and server-day standing, the opponent the search last gave an account (another
// account with an uploaded save), whose save alone enemy_get hands out, the battles (opened by a
// start against that opponent, scored once by their end from the standard table: the attacker's
// ATTACK row and the defender's DEFENSE row), the rankings, the hall of fame of ended seasons and
// the once-only rewards of an ended season and day, paid into the mailbox in the same transaction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw_server {

class request_catalogue;
class sql_connection;

class pvp_requests {
 public:
  static constexpr std::int64_t DEFAULT_SCORE = 1000;
  static constexpr std::int64_t SEASON_DAYS = 28;
  // The rows a ranking or hall-of-fame page holds at most, and a battle history.
  static constexpr std::int64_t MAX_PAGE = 100;
  static constexpr std::int64_t HISTORY_ROWS = 20;
  // The mail text type of a PvP reward (the game team's gift).
  static constexpr std::int64_t REWARD_TEXT_TYPE = 0;

  static void add_to(request_catalogue& out_catalogue);

  // A new season, numbered one past the last, from in_start to just before in_end; an in_end not
  // after in_start instead ends the current season at in_start. The number of the season set.
  static std::int64_t set_season(sql_connection& in_db, std::int64_t in_start, std::int64_t in_end);

  // One opponent to seed: its account, nickname and uploaded save.
  struct seed {
    std::string uid;
    std::string nickname;
    std::string save;
  };
  // Accounts that a new database offers as opponents (already present ones are left as they
  // are); the number written.
  static int seed_opponents(sql_connection& in_db, const std::vector<seed>& in_seeds, std::int64_t in_now);
};

}  // namespace tw_server
