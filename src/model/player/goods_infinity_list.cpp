/*
 * Fills, changes and queries the wallet's big amounts in one table keyed by goods type. init
 * prepares the table and then adds the missing entries; the other calls never create one, so they
 * refuse a type that is absent. Each change works in place on the live number from get_goods and
 * is logged only after the number has accepted it.
 */
#include "src/model/player/goods_infinity_list.h"

#include <limits>

#include "src/framework/core/util_infinity_number.h"
#include "src/model/player/goods_log.h"

namespace ns_user {

namespace {

std::int64_t to_log_value(const decimal& in_value) {
  if (auto v = in_value.to_int64()) return *v;
  // Reached when there is no 64-bit result, so the sign picks the end: 100000000000000000000 is
  // logged as 9223372036854775807.
  return in_value < decimal(0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

void log_change(goods_infinity_list::goods_type in_type, const decimal& in_change, const decimal& in_value,
                const std::string& in_reason) {
  goods_log::send(ns_reward::reward_enum::type::GOODS, static_cast<int>(in_type), to_log_value(in_change),
                  to_log_value(in_value), in_reason);
}

}  // namespace

bool goods_infinity_list::is_held(goods_type in_type) {
  // Relies on the enum's numbering: 0 is GOLD and 3 to 6 are the four stones, while STAR_STONE (1)
  // and CASH (2) fall outside.
  const int t = static_cast<int>(in_type);
  return t == 0 || (t >= 3 && t <= 6);
}

void goods_infinity_list::init() {
  items_.init(ns_goods::goods_type_comparer{});
  check_exception();
}

void goods_infinity_list::check_exception() {
  for (int t = 0; t < static_cast<int>(goods_type::END); ++t) {
    const auto type = static_cast<goods_type>(t);
    // Adds only what is missing, so existing amounts survive and repeated calls change nothing
    // more.
    if (is_held(type) && !items_.has_item(type)) items_.add(type, goods_infinity_item(type));
  }
}

goods_infinity_list::number* goods_infinity_list::get_goods(goods_type in_type) {
  goods_infinity_item* item = items_.find(in_type);
  return item ? &item->value_ : nullptr;
}

bool goods_infinity_list::add_goods(goods_type in_type, const number* in_value, const std::string& in_reason) {
  number* held = in_value ? get_goods(in_type) : nullptr;
  if (!held) return false;
  if (!held->add(in_value, true)) return false;
  log_change(in_type, in_value->real_value(), held->real_value(), in_reason);
  return true;
}

bool goods_infinity_list::sub_goods(goods_type in_type, const number* in_value, const std::string& in_reason) {
  number* held = in_value ? get_goods(in_type) : nullptr;
  if (!held) return false;
  // A local copy keeps the amount steady if the caller passes the held number itself.
  number target(in_value);
  if (!held->sub(target, false, true)) return false;
  // The change is logged as a negative: taking 30 from 100 logs -30 and 70.
  log_change(in_type, decimal(0) - in_value->real_value(), held->real_value(), in_reason);
  return true;
}

bool goods_infinity_list::set_goods(goods_type in_type, const number* in_value, const std::string& in_reason) {
  number* held = in_value ? get_goods(in_type) : nullptr;
  if (!held) return false;
  if (!held->clone(in_value)) return false;
  log_change(in_type, in_value->real_value(), held->real_value(), in_reason);
  return true;
}

bool goods_infinity_list::has_goods(goods_type in_type, const number* in_value) {
  if (in_type == goods_type::NONE || !in_value) return false;
  number* held = get_goods(in_type);
  if (!held) return false;
  number target(in_value);
  return lib_infinity_number::util_infinity_number::instance().compare(held, &target) !=
         lib_infinity_number::infinity_number_enum::SMALL;
}

}  // namespace ns_user
