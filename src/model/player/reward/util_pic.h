// ns_reward::util_pic: the pictures of rewards, asked of the owner of each reward type (see
// util_take): the menu picture, the battle-field drop picture and the template path of a reward
// picture. Reads only the owners it was made with; the reward manager forwards to it.
#pragma once

#include <string>

#include "engine/render/sprites.h"
#include "src/model/player/reward_enum.h"

namespace ns_reward {

class util_take;

class util_pic {
 public:
  static constexpr const char* TAG = "ns_reward.util_pic";
  static constexpr const char* PIC_PATH = "prefab/reward/pic/{0}";
  static constexpr const char* PIC_NORMAL = "pic_normal";

  explicit util_pic(const util_take& in_takers) : takers_(in_takers) {}

  // Null for PICK_AD, AWAKENING_ABILITY, BUFF_BLESS and any type or thing without a picture.
  engine::sprites::sprite_ptr get_pic(reward_enum::type in_type, int in_index) const;
  // Goods take their battle-field picture; every other type its menu picture.
  engine::sprites::sprite_ptr get_pic_ingame(reward_enum::type in_type, int in_index) const;
  // "prefab/reward/pic/pic_normal" for every type.
  std::string get_pic_path(reward_enum::type in_type) const;

 private:
  const util_take& takers_;
};

}  // namespace ns_reward
