/*
 * Puts the reward's picture into the renderer before handing over to reward_obj::set_info. Each
 * check comes before that call, so a refused reward leaves the position, fade and wait of an
 * earlier showing as they were.
 */
#include "src/model/player/ui/reward_obj/reward_obj_normal.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"

namespace ns_reward {

void reward_obj_normal::init() {
  reward_obj::init();
  util_mgr::instance().check_null(TAG, sprite_renderer_.get(), "sprite_renderer");
}

bool reward_obj_normal::set_info(const ns_reward::reward_data* in_reward, engine::vec2 in_start, engine::vec2 in_end) {
  engine::sprite_renderer* renderer = sprite_renderer_.get();
  if (!renderer || !in_reward) return false;
  auto sprite = ns_reward::reward_mgr::instance().get_pic_ingame(in_reward);
  if (!sprite) return false;
  renderer->set_sprite(sprite);
  return reward_obj::set_info(in_reward, in_start, in_end);
}

}  // namespace ns_reward
