// ns_scene_dungeon::scene_dungeon_family and controller_dungeon_family: what the four dungeons'
// scenes and controllers share over the bases, typed by the dungeon's own classes. A dungeon's
// scene Self derives from scene_dungeon_family<Self, brain, controller, game_data> and names its
// fixed row (static run(): scene, dungeon, time limit, popups); its controller derives from
// controller_dungeon_family<Self> and says how a monster's death counts into its store. The
// bodies are in dungeon_family_impl.h: each dungeon's scene and controller sources instantiate
// them (extern templates in the dungeon's headers).
#pragma once

#include <memory>

#include "src/features/dungeon/scene/controller_dungeon.h"
#include "src/features/dungeon/scene/dungeon_run.h"
#include "src/features/dungeon/scene/enums.h"
#include "src/features/dungeon/scene/scene_dungeon.h"
#include "src/framework/core/state.h"
#include "src/model/battle/scene_ingame/ui_scene_abstract.h"

namespace ns_scene_dungeon {

template <class Self, class Brain, class Controller, class GameData>
class scene_dungeon_family : public scene_dungeon {
 public:
  using state_type = enums::state_type;
  using brain_type = Brain;
  using controller_type = Controller;
  using game_data_type = GameData;
  using state_ptr = std::shared_ptr<state<Self*>>;

  float total_time() const override { return Self::run().time; }
  ns_scene_ingame::ui_scene_abstract* ui_scene() const { return ui_scene_.get(); }
  Brain* brain_concrete() const;
  Controller* controller_concrete() const;
  GameData* game_data_concrete() const;

  // The brain's change; false when the brain is not this dungeon's.
  bool change_state(state_type in_type, state_type in_check_current_type) const;
  state_ptr get_state(state_type in_type) const;
  // Hands the timed hop its next state and time, then enters BRIDGE without a check.
  bool set_bridge_state(state_type in_next_type, float in_time, bool in_use_origin_time) const;
  bool dispose_ui_scene();
  void dispose() override;

 protected:
  // The base's set-up, then the brain (all states registered), the controller (subscribed) and
  // the UI holder.
  bool init_internal() override;
  // Every reset, whatever the flag, enters SETTING.
  bool set_state_after_reset(bool in_use_reset_time) override;
  bool refresh_sound() override;

 private:
  std::shared_ptr<ns_scene_ingame::ui_scene_abstract> ui_scene_;
};

template <class S>
class controller_dungeon_family : public controller_dungeon {
 public:
  using state_type = enums::state_type;

  S* scene_concrete() const { return dynamic_cast<S*>(scene()); }
  // NONE when the brain or its machine is missing.
  state_type current_state_type() const;
  float monster_pos_ratio() const override { return enums::MONSTER_POS_RATIO; }
  bool is_result_mode() const override { return current_state_type() == state_type::RESULT; }

  // READY, only from MAKE_ETC.
  bool set_game_start() override;
  // The clock stops and CHAPTER_LOAD is entered without a check.
  bool set_chapter_load() override;
  // SCENE_CHANGE, only from CHAPTER_CHANGE.
  bool set_scene_change() override;
  // CLEAR after at least one kill; otherwise the run fails (and the answer is false).
  bool set_clear() override;
  bool set_fail() override;
  bool hide_result() override;
  // Every enemy death: the kill count, a monster's count in the dungeon's store, what the dungeon
  // does after a death, the camera, the clear test. No dead reward and no revival.
  bool enemy_unit_dead(const ns_unit::unit_dead_data* in_data) override;

 protected:
  // A monster's death in the dungeon's store.
  virtual bool count_kill(const ns_unit::unit_dead_data& in_data) = 0;
  // After each enemy death (the dwarfs' refill).
  virtual bool after_enemy_dead() { return false; }

 private:
  bool change_state(state_type in_type, state_type in_check_current_type) const;
};

}  // namespace ns_scene_dungeon
