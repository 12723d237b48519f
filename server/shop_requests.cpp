/*
 * Answers the shop's two requests from a fixed product list and the rows of the purchase table.
 * period_index turns a time into a day, week or month number, record stores that number with the
 * row, and count_of counts rows from the current number on, so a new period starts at zero without
 * deleting anything. next_period_at turns the following number back into a time. Both requests
 * read the day start once and pass it on, so that all their period calculations share the same
 * boundaries.
 */
#include "server/shop_requests.h"

#include <cstdint>
#include <string>
#include <vector>

#include "server/request_catalogue.h"
#include "server/server_day.h"

namespace tw_server {

namespace {

constexpr std::int64_t DAY = SERVER_DAY_SEC;

struct product {
  std::string id;
  shop_requests::period period;
  bool is_free;
};

// The game's catalogue in its order: the ids the record may hold.
const std::vector<product>& catalogue() {
  // Built on first use and not changed afterwards, so the pointers that find returns stay valid.
  // This order is also the order of the products in the purchase_info_get answer.
  static const std::vector<product> list = [] {
    using p = shop_requests::period;
    std::vector<product> out;
    for (int n = 1; n <= 6; ++n) out.push_back({"star" + std::to_string(n), p::ever, false});
    for (int n = 1; n <= 6; ++n) out.push_back({"star2x" + std::to_string(n), p::ever, false});
    // The n == 1 test makes daily1, and likewise weekly1 and monthly1 below, the ids that
    // purchase_free accepts.
    for (int n = 1; n <= 4; ++n) out.push_back({"daily" + std::to_string(n), p::day, n == 1});
    for (int n = 1; n <= 4; ++n) out.push_back({"weekly" + std::to_string(n), p::week, n == 1});
    for (int n = 1; n <= 6; ++n) out.push_back({"monthly" + std::to_string(n), p::month, n == 1});
    for (const char* id : {"package_skull_1", "ad_free", "period_dwarf", "period_flame"})
      out.push_back({id, p::ever, false});
    for (int n = 1; n <= 15; ++n) out.push_back({"grow_pass" + std::to_string(n), p::ever, false});
    return out;
  }();
  return list;
}

const product* find(std::string_view in_id) {
  for (const product& x : catalogue()) {
    if (x.id == in_id) return &x;
  }
  return nullptr;
}

// Rounds down where plain division rounds towards zero: floor_div(-1, 7) is -1, not 0. Days before
// the epoch thus fall in the right week and era. b must be positive.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day at the end: January 1970 belongs to year
  // 1969 here.
  y -= m <= 2;
  const std::int64_t era = floor_div(y, 400);
  const std::int64_t yoe = y - era * 400;
  // Day of that year, 0 on 1 March; 1 January gives (153 * 10 + 2) / 5 = 306.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  // For 1970-01-01 this is 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// The month holding a day, as year * 12 + month - 1.
std::int64_t month_of(std::int64_t in_day) {
  const std::int64_t z = in_day + 719468;
  const std::int64_t era = floor_div(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Leap days are taken out before the division, else late days of an era would spill into the
  // next year. Day 0 has doe 135080, so yoe is (135080 - 92 + 3 - 0) / 365 = 369.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  // mp counts months from March; day 0 has doy 306 and mp 10, which is January. January and
  // February then get their civil year back below: 369 + 1600 + 1 = 1970, index 23640.
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = yoe + era * 400 + (m <= 2);
  return y * 12 + m - 1;
}

// 1970-01-01 was a Thursday: the first Monday is day 4.
constexpr std::int64_t FIRST_MONDAY = 4;

// Fields uid, token, db_idx: "|1|daily s|weekly s|monthly s|end|id|count|...|end", the seconds to
// the next day, week and month, and the account's count of each product bought in its period.
answer purchase_info_get(request_context& in) {
  in.fields.number("db_idx");
  const std::int64_t start = in.settings.day_start_sec();
  return in.db.read([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    answer a;
    a.add(1);
    for (auto p : {shop_requests::period::day, shop_requests::period::week, shop_requests::period::month})
      a.add(shop_requests::next_period_at(p, in.now, start) - in.now);
    a.end();
    for (const product& x : catalogue()) {
      const std::int64_t count = shop_requests::count_of(db, uid, x.id, in.now, start);
      // A product left out of the answer has a count of 0.
      if (count > 0) a.add(x.id).add(count);
    }
    return a.end();
  });
}

// Fields uid, token, product_id, db_idx: "|1|product_id" for a free package not claimed in its
// period yet; NOT_FREE for any other id, CLAIMED for a second claim, both changing nothing.
answer purchase_free(request_context& in) {
  const std::string& product_id = in.fields.token_text("product_id", 64);
  in.fields.number("db_idx");
  const std::int64_t start = in.settings.day_start_sec();
  return in.db.write([&](sql_connection& db) {
    const std::string uid = require_player(db, in.fields);
    const product* x = find(product_id);
    if (!x || !x->is_free) return answer().add(shop_requests::NOT_FREE);
    // The count and the insert share one write, so no other claim can come between them. Rows with
    // is_free 0 count as well, so a seeded purchase of this product also uses up the claim.
    if (shop_requests::count_of(db, uid, x->id, in.now, start) > 0) return answer().add(shop_requests::CLAIMED);
    shop_requests::record(db, uid, x->id, true, in.now, start);
    return answer().add(1).add(x->id);
  });
}

}  // namespace

std::optional<shop_requests::period> shop_requests::period_of(std::string_view in_product_id) {
  const product* x = find(in_product_id);
  return x ? std::optional<period>(x->period) : std::nullopt;
}

std::int64_t shop_requests::period_index(period in_period, std::int64_t in_now, std::int64_t in_day_start_sec) {
  const std::int64_t day = server_day_of(in_now, in_day_start_sec);
  switch (in_period) {
    case period::day:
      return day;
    case period::week:
      // Weeks change on Monday: day 3, a Sunday, gives floor_div(-1, 7) = -1, and day 4 gives 0.
      return floor_div(day - FIRST_MONDAY, 7);
    case period::month:
      return month_of(day);
    case period::ever:
      break;
  }
  return 0;
}

std::int64_t shop_requests::next_period_at(period in_period, std::int64_t in_now, std::int64_t in_day_start_sec) {
  const std::int64_t index = period_index(in_period, in_now, in_day_start_sec);
  std::int64_t next_day = 0;
  switch (in_period) {
    case period::day:
      next_day = index + 1;
      break;
    case period::week:
      next_day = (index + 1) * 7 + FIRST_MONDAY;
      break;
    case period::month: {
      const std::int64_t next = index + 1;
      // December carries into the next year: index 23651 (December 1970) makes next 23652, which
      // splits into year 1971 and month 0 + 1.
      next_day = days_from_civil(floor_div(next, 12), static_cast<int>(next - floor_div(next, 12) * 12) + 1, 1);
      break;
    }
    case period::ever:
      // There is no next period; adding anything to this value would overflow.
      return INT64_MAX;
  }
  return next_day * DAY + in_day_start_sec;
}

std::int64_t shop_requests::count_of(sql_connection& in_db, const std::string& in_uid, std::string_view in_product_id,
                                     std::int64_t in_now, std::int64_t in_day_start_sec) {
  const std::optional<period> p = period_of(in_product_id);
  if (!p) return 0;
  sql_statement s = in_db.prepare("SELECT COUNT(*) FROM purchase WHERE uid = ?1 AND product_id = ?2 AND period >= ?3");
  s.bind_all(in_uid, std::string(in_product_id), period_index(*p, in_now, in_day_start_sec));
  return s.step() ? s.column_int(0) : 0;
}

void shop_requests::record(sql_connection& in_db, const std::string& in_uid, std::string_view in_product_id,
                           bool in_is_free, std::int64_t in_now, std::int64_t in_day_start_sec) {
  const std::optional<period> p = period_of(in_product_id);
  // An unknown id is dropped without an error. A second free claim in one period, by contrast,
  // breaks the unique index purchase_one_claim, and run throws.
  if (!p) return;
  in_db.prepare("INSERT INTO purchase (uid, product_id, period, is_free, bought_at) VALUES (?1, ?2, ?3, ?4, ?5)")
      .bind_all(in_uid, std::string(in_product_id), period_index(*p, in_now, in_day_start_sec), in_is_free ? 1 : 0,
                in_now)
      .run();
}

void shop_requests::add_to(request_catalogue& out_catalogue) {
  out_catalogue.add("purchase_info_get_req", purchase_info_get);
  out_catalogue.add("purchase_free_req", purchase_free);
}

}  // namespace tw_server
