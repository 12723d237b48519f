// The shop's purchase record: per account, the claims of the free packages and the purchases the
// control endpoint seeds (nothing can be bought here), each counted in its product's period. A
// daily product's period is a server day (from the day start), a weekly one's a week from Monday's
// day start, a monthly one's a calendar month from its first day's day start (all UTC); the other
// products count for ever. A free package is claimed once in its period.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/sql.h"

namespace tw_server {

class request_catalogue;

class shop_requests {
 public:
  enum class period { day, week, month, ever };

  // Codes of a refused free claim.
  static constexpr int NOT_FREE = -2;
  static constexpr int CLAIMED = -3;

  // The period a product counts in; none for an id outside the shop's catalogue.
  static std::optional<period> period_of(std::string_view in_product_id);
  // The index of the period holding a time (0 for ever), and the time the next one begins.
  static std::int64_t period_index(period in_period, std::int64_t in_now, std::int64_t in_day_start_sec);
  static std::int64_t next_period_at(period in_period, std::int64_t in_now, std::int64_t in_day_start_sec);

  // The account's count of a product in its current period (a purchase recorded in a later
  // period, with the clock moved back, counts too).
  static std::int64_t count_of(sql_connection& in_db, const std::string& in_uid, std::string_view in_product_id,
                               std::int64_t in_now, std::int64_t in_day_start_sec);
  // Records one purchase of a catalogue product (is_free: a claim) in its current period.
  static void record(sql_connection& in_db, const std::string& in_uid, std::string_view in_product_id, bool in_is_free,
                     std::int64_t in_now, std::int64_t in_day_start_sec);

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
