// ns_scene_raid_nightcat::brain: the raid battle's state machine over its thirteen states and its
// game data (made only for a scene_raid_nightcat).
#pragma once

#include <memory>

#include "src/features/raid/scene/enums.h"
#include "src/framework/core/state_helper.h"
#include "src/model/battle/scene_ingame/brain_abstract.h"

namespace ns_scene_raid {
class game_data_raid;
}  // namespace ns_scene_raid

namespace ns_scene_raid_nightcat {

class scene_raid_nightcat;

class brain : public ns_scene_ingame::brain_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.brain";
  using state_type = enums::state_type;
  using helper = ::state_helper<scene_raid_nightcat*>;
  using state_ptr = helper::state_ptr;

  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }
  ~brain() override;

  bool update_state(float in_time_elapsed) override;
  // True exactly while BATTLE is current.
  bool is_battle_mode() const override;

  // A new state of the type's class; null for any other value.
  static state_ptr make_state(state_type in_type);
  bool change_state(state_type in_type, state_type in_check_current_type) const;
  state_ptr get_state(state_type in_type) const;
  state_type current_state_type() const;
  state_type prev_state_type() const;
  state_ptr current_state() const;
  ns_scene_raid::game_data_raid* game_data_concrete() const;
  helper* states() const { return state_helper_.get(); }

 protected:
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;

 private:
  std::unique_ptr<helper> state_helper_;
};

}  // namespace ns_scene_raid_nightcat
