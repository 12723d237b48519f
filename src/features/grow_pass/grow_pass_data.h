// ns_grow_pass::grow_pass_data: one step of a growth-pass track: its step id (the key of its claim
// record), its track, the hero level at which it opens and its free and premium rewards. A field
// whose key the row lacks keeps -1 (a level of -1 is always reached; a step id of -1 is never
// claimed). Read-only once the table holds it.
#pragma once

#include <cstdint>

#include "src/features/grow_pass/grow_pass_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_grow_pass {

struct json_data;

class grow_pass_data {
 public:
  grow_pass_data() = default;
  explicit grow_pass_data(const json_data& in_row);

  std::int32_t index() const { return index_; }
  grow_pass_enum::type type() const { return type_; }
  std::int32_t target_lv() const { return target_lv_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }
  const ns_reward::reward_data& reward_data_premium() const { return reward_data_premium_; }
  // The reward a claim of that kind pays.
  const ns_reward::reward_data& reward(bool in_is_premium) const {
    return in_is_premium ? reward_data_premium_ : reward_data_;
  }

  // A faulty step: step id below 0, no track, a level below 1, or a reward that cannot be granted.
  // Nothing rejects it; the table keeps it.
  bool check_exception() const;

 private:
  std::int32_t index_ = -1;
  grow_pass_enum::type type_ = grow_pass_enum::type::NONE;
  std::int32_t target_lv_ = -1;
  ns_reward::reward_data reward_data_;
  ns_reward::reward_data reward_data_premium_;
};

}  // namespace ns_grow_pass
