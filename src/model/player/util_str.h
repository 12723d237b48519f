// ns_goods::util_str: goods names and cost texts. Reward names come from the reward texts of the
// reward manager.
#pragma once

#include <cstdint>
#include <string>

#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_enum.h"

namespace ns_goods {

class util_str {
 public:
  static constexpr const char* TAG = "ns_goods.util_str";
  using number = lib_infinity_number::infinity_number;

  // The language key of a goods name; empty for CASH, 14..18 and values outside the table.
  static std::string name_key(goods_enum::goods_type in_type);
  // The picture (atlas COMMON) of a goods; empty when it has none.
  static std::string pic_name(goods_enum::goods_type in_type);

  std::string str_goods(goods_enum::goods_type in_type) const;
  // "{name}x{n}" style texts of an amount: value when at least 1, else the big value's text.
  std::string str_cost(goods_enum::goods_type in_type, std::int64_t in_value, const number* in_value_infinity,
                       bool in_is_add_str) const;
  // "{reward}({owned}/{needed})", the owned amount red while short; on two lines when asked.
  std::string str_cost(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_value,
                       bool in_is_new_line) const;

  // The reward's text with its amount (reward_mgr.str_reward).
  static std::string str_reward(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_value);
};

}  // namespace ns_goods
