// ns_pick::pick_ad_reward_taker: the owner of reward type PICK_AD (index: gacha kind, amount: the
// items to draw), which an advert's reward grants: taking it is a free draw of that many items
// (pick_mgr::do_pick_after_ad). Only the star-stone kinds have advert draws. Registered by the
// pick folder.
#pragma once

#include "src/model/player/reward_taker.h"

namespace ns_pick {

class pick_ad_reward_taker final : public ns_reward::reward_taker {
 public:
  ns_reward::reward_enum::type type() const override { return ns_reward::reward_enum::type::PICK_AD; }
  // Every grant names a star-stone kind and a count that fits 32 bits.
  bool can_take(std::span<const grant> in_grants) const override;
  // The draw's result: false when it failed (its own notices shown).
  bool take(int in_index, std::int64_t in_value, const number* in_value_infinity, bool in_is_save) override;
  std::string str_name(int in_index) const override;
  engine::sprites::sprite_ptr get_pic(int) const override { return nullptr; }
};

}  // namespace ns_pick
