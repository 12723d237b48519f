// ns_reward::util_pic: the pictures of rewards, asked of the manager that owns each kind of thing:
// the menu picture, the battle-field drop picture and the template path of a reward picture.
// Stateless; the reward manager forwards to it.
#pragma once

#include <string>

#include "engine/render/sprites.h"
#include "src/model/player/reward_enum.h"

namespace ns_reward {

class util_pic {
 public:
  static constexpr const char* TAG = "ns_reward.util_pic";
  static constexpr const char* PIC_PATH = "prefab/reward/pic/{0}";
  static constexpr const char* PIC_NORMAL = "pic_normal";

  // Null for PICK_AD, AWAKENING_ABILITY, BUFF_BLESS and any type or thing without a picture.
  engine::sprites::sprite_ptr get_pic(reward_enum::type in_type, int in_index) const;
  // Goods take their battle-field picture; every other type its menu picture.
  engine::sprites::sprite_ptr get_pic_ingame(reward_enum::type in_type, int in_index) const;
  // "prefab/reward/pic/pic_normal" for every type.
  std::string get_pic_path(reward_enum::type in_type) const;
};

}  // namespace ns_reward
