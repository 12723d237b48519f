/*
 * Keeps one 64-bit counter per held goods type in a keyed table and changes a counter only after
 * its checks have passed. The table must be filled by init or check_exception first, because the
 * changing methods refuse a missing entry instead of creating it. An accepted change is stored,
 * then logged with the new total.
 */
#include "src/model/player/goods_list.h"

#include <limits>

#include "src/model/player/goods_log.h"

namespace ns_user {

namespace {

bool is_big(int t) { return t == 0 || (t >= 3 && t <= 6); }

void log_change(goods_list::goods_type in_type, std::int64_t in_change, std::int64_t in_value,
                const std::string& in_reason) {
  // The log's answer is dropped, so a stored change stands even when nothing is sent.
  goods_log::send(ns_reward::reward_enum::type::GOODS, static_cast<int>(in_type), in_change, in_value, in_reason);
}

}  // namespace

bool goods_list::is_held(goods_type in_type) {
  const int t = static_cast<int>(in_type);
  return t >= 0 && t < static_cast<int>(goods_type::END) && !is_big(t) && in_type != goods_type::CASH;
}

void goods_list::init() {
  items_.init(ns_goods::goods_type_comparer{});
  check_exception();
}

void goods_list::check_exception() {
  for (int t = 0; t < static_cast<int>(goods_type::END); ++t) {
    const auto type = static_cast<goods_type>(t);
    // An entry already present keeps its count, so a second run adds nothing.
    if (is_held(type) && !items_.has_item(type)) items_.add(type, goods_item(type));
  }
}

bool goods_list::add_goods(goods_type in_type, std::int64_t in_value, const std::string& in_reason) {
  if (in_value <= 0 || !is_held(in_type)) return false;
  goods_item* item = items_.find(in_type);
  if (!item) return false;
  // Compared by subtraction because the sum itself could overflow: with the counter 5 below the
  // maximum, adding 5 passes and adding 6 is refused.
  if (item->value_ > std::numeric_limits<std::int64_t>::max() - in_value) return false;
  item->value_ += in_value;
  log_change(in_type, in_value, item->value_, in_reason);
  return true;
}

bool goods_list::sub_goods(goods_type in_type, std::int64_t in_value, const std::string& in_reason) {
  if (in_value <= 0 || !is_held(in_type)) return false;
  goods_item* item = items_.find(in_type);
  if (!item || item->value_ < in_value) return false;
  item->value_ -= in_value;
  // The logged change is signed: spending 30 of 100 sends -30 with 70 left.
  log_change(in_type, -in_value, item->value_, in_reason);
  return true;
}

bool goods_list::set_goods(goods_type in_type, std::int64_t in_value, const std::string& in_reason) {
  if (!is_held(in_type)) return false;
  goods_item* item = items_.find(in_type);
  if (!item) return false;
  const std::int64_t value = in_value < 0 ? 0 : in_value;
  if (value == item->value_) return false;
  item->value_ = value;
  log_change(in_type, value, value, in_reason);
  return true;
}

bool goods_list::has_goods(goods_type in_type, std::int64_t in_value) const {
  if (in_type == goods_type::NONE || in_value <= 0) return false;
  const goods_item* item = items_.find(in_type);
  return item && item->value_ >= in_value;
}

std::int64_t goods_list::get_goods(goods_type in_type) const {
  const goods_item* item = items_.find(in_type);
  return item ? item->value_ : 0;
}

}  // namespace ns_user
