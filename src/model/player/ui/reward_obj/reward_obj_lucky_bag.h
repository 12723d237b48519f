// ns_reward::reward_obj_lucky_bag: the lucky bag drop of the event stages; it draws what its template
// holds.
#pragma once

#include "src/model/player/ui/reward_obj/reward_obj.h"

namespace ns_reward {

class reward_obj_lucky_bag final : public reward_obj {
 public:
  static constexpr const char* TAG = "ns_reward.reward_obj_lucky_bag";

 protected:
  void init() override { reward_obj::init(); }
};

}  // namespace ns_reward
