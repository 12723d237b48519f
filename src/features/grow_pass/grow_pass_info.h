// ns_grow_pass::grow_pass_info: the claim record of one growth-pass step: the step id and whether
// its free and its premium reward were taken. Saved under these member names (the premium flag's
// saved name is spelt "prermium"). Owned by grow_pass_info_mgr.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"

namespace ns_grow_pass {

struct grow_pass_info {
  std::int32_t index = -1;
  bool did_receive_reward_normal = false;
  bool did_receive_reward_premium = false;

  // The flag asked for.
  bool did_receive_reward(bool in_is_premium) const {
    return in_is_premium ? did_receive_reward_premium : did_receive_reward_normal;
  }

  static constexpr const char* nrbf_name = "ns_grow_pass.grow_pass_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("index", &grow_pass_info::index),
                           field("did_receive_reward_normal", &grow_pass_info::did_receive_reward_normal),
                           field("did_receive_reward_prermium", &grow_pass_info::did_receive_reward_premium));
  }
};

}  // namespace ns_grow_pass
