// ns_scene_dungeon::util_reward: the dungeons' battle-reward utility. It drops nothing: a dungeon
// run is paid by its end-of-run rules (ns_dungeon::dungeon_mgr's do_result_*). A clear is only
// marked, once per run.
#pragma once

#include "src/model/battle/scene_ingame/util_reward_abstract.h"

namespace ns_scene_dungeon {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.util_reward";

  // False when the clear was already marked since the last reset; grants nothing.
  bool take_clear_reward(engine::vec2 in_center_pos, engine::vec2 in_pos,
                         ns_scene_ingame::game_data_abstract* in_game_data) override;
  bool take_fail_reward(engine::vec2 in_pos) override {
    (void)in_pos;
    return true;
  }
};

}  // namespace ns_scene_dungeon
