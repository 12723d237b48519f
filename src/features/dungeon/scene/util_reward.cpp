/*
 * Lets the clear reward be taken once, guarded by did_take_clear_reward_.
 */
#include "src/features/dungeon/scene/util_reward.h"

namespace ns_scene_dungeon {

bool util_reward::take_clear_reward(engine::vec2 in_center_pos, engine::vec2 in_pos,
                                    ns_scene_ingame::game_data_abstract* in_game_data) {
  (void)in_center_pos, (void)in_pos, (void)in_game_data;
  if (did_take_clear_reward_) return false;
  reset();
  // Set after reset, so that nothing reset does to the flag can undo the claim.
  did_take_clear_reward_ = true;
  return true;
}

}  // namespace ns_scene_dungeon
