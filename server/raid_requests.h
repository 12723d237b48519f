// The night cat raid: seasons booked by the control endpoint (a start, an end, the boss's level
// and hit points), one boss whose hit points every player shares, and each player's season total
// of damage, ranked. The server alone decides the shared hit points and the totals: an end takes
// the damage it reports off the boss (never below 0) and adds it to the player's total in one
// transaction; the hit points and score the client works out are read as it sends them and not
// used. An end carries an attempt id: a repeat of one gets the first answer and counts nothing.
// An ended season's reward (by rank, from the success or the failure table) is taken once, into
// the mailbox, in the transaction that marks it taken.
#pragma once

#include <cstdint>
#include <string>

#include "server/sql.h"

namespace tw_server {

class request_catalogue;

class raid_requests {
 public:
  // Seasons and hit points are bounded so a booking is readable by every client.
  static constexpr std::int64_t MAX_TIME = 4'102'444'800;  // 2100-01-01
  static constexpr std::int64_t MAX_LV = 1'000'000;
  // The mail text type of the season reward.
  static constexpr std::int64_t TEXT_TYPE_RAID = 4;

  static void add_to(request_catalogue& out_catalogue);

  // Books the next season (numbered after the last one): false, nothing booked, when the hit
  // points are not a big-number text above zero or the season would begin before the last one
  // ends.
  static bool book_season(sql_connection& io_db, std::int64_t in_start, std::int64_t in_end, std::int64_t in_lv,
                          const std::string& in_hp);
};

}  // namespace tw_server
