// ns_reward::reward_obj_santa_slime: the santa slime drop of the event stages; it draws what its template
// holds.
#pragma once

#include "src/model/player/ui/reward_obj/reward_obj.h"

namespace ns_reward {

class reward_obj_santa_slime final : public reward_obj {
 public:
  static constexpr const char* TAG = "ns_reward.reward_obj_santa_slime";

 protected:
  void init() override { reward_obj::init(); }
};

}  // namespace ns_reward
