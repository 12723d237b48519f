/*
 * Finds a picture by asking the taker that owns the reward type, with goods on the battle field as
 * the one exception.
 */
#include "src/model/player/reward/util_pic.h"

#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_taker.h"
#include "src/model/player/util_take.h"
#include "src/services/game/lang_mgr.h"

namespace ns_reward {

engine::sprites::sprite_ptr util_pic::get_pic(reward_enum::type in_type, int in_index) const {
  const reward_taker* owner = takers_.get_taker(in_type);
  return owner ? owner->get_pic(in_index) : nullptr;
}

engine::sprites::sprite_ptr util_pic::get_pic_ingame(reward_enum::type in_type, int in_index) const {
  // Only for GOODS does in_index stand for a goods_type, so the cast must stay behind this test.
  if (in_type == reward_enum::type::GOODS) {
    return ns_goods::goods_mgr::instance().get_goods_reward_ingame_pic(
        static_cast<ns_goods::goods_enum::goods_type>(in_index));
  }
  return get_pic(in_type, in_index);
}

std::string util_pic::get_pic_path(reward_enum::type) const {
  // Slot 0 of PIC_PATH takes PIC_NORMAL, whatever the type.
  return lang_mgr::fill_placeholder(PIC_PATH, 0, PIC_NORMAL);
}

}  // namespace ns_reward
