// ns_pick::pick_info_mgr_saved_data: the record of save kind PICK: the last taken reward level of
// each track (-1 when unset).
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/serializer.h"

namespace ns_pick {

struct pick_info_mgr_saved_data {
  std::int32_t take_reward_lv_soldier = -1;
  std::int32_t take_reward_lv_weapon = -1;
  std::int32_t take_reward_lv_acc = -1;

  static constexpr const char* nrbf_name = "ns_pick.pick_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = pick_info_mgr_saved_data;
    return std::make_tuple(field("take_reward_lv_soldier", &r::take_reward_lv_soldier),
                           field("take_reward_lv_weapon", &r::take_reward_lv_weapon),
                           field("take_reward_lv_acc", &r::take_reward_lv_acc));
  }
  // The sum of the three levels, held at the 32-bit limits.
  std::int32_t total_lv() const {
    const std::int64_t sum = std::int64_t{take_reward_lv_soldier} + take_reward_lv_weapon + take_reward_lv_acc;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  }
};

}  // namespace ns_pick

// The record's codecs are built once, in pick_info_mgr.cpp.
extern template struct serializer::record<ns_pick::pick_info_mgr_saved_data>;
