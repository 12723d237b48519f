// ns_scene_raid_nightcat::brain: the raid battle's state machine over its thirteen states and its
// game data (made only for a scene_raid_nightcat).
#pragma once

#include "src/features/raid/scene/enums.h"
#include "src/model/battle/scene_ingame/brain_states.h"

namespace ns_scene_raid {
class game_data_raid;
}  // namespace ns_scene_raid

namespace ns_scene_raid_nightcat {

class scene_raid_nightcat;

class brain : public ns_scene_ingame::brain_states<brain, scene_raid_nightcat, enums::state_type,
                                                   ns_scene_raid::game_data_raid> {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.brain";

  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }

  // True exactly while BATTLE is current.
  bool is_battle_mode() const override { return current_state_type() == state_type::BATTLE; }

  // A new state of the type's class; null for any other value.
  static state_ptr make_state(state_type in_type);

 protected:
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;
};

}  // namespace ns_scene_raid_nightcat
