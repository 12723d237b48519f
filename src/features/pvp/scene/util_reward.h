// ns_scene_pvp_basic::util_reward: a PvP battle grants nothing itself (the server's battle result
// pays); a clear is only marked, once a battle.
#pragma once

#include "src/model/battle/scene_ingame/util_reward_abstract.h"

namespace ns_scene_pvp_basic {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.util_reward";

  // False when this battle's clear was marked already.
  bool take_clear_reward(engine::vec2 in_center_pos, engine::vec2 in_pos,
                         ns_scene_ingame::game_data_abstract* in_game_data) override {
    (void)in_center_pos, (void)in_pos, (void)in_game_data;
    if (did_take_clear_reward_) return false;
    reset();
    did_take_clear_reward_ = true;
    return true;
  }
  bool take_fail_reward(engine::vec2 in_pos) override {
    (void)in_pos;
    return true;
  }
};

}  // namespace ns_scene_pvp_basic
