// ns_scene_raid_nightcat::controller: the raid battle's controller. It turns the battle events
// into state changes (game start, give up, clear, fail), grants nothing for a kill (the server
// pays the raid), asks the dungeon exit confirmation on the back key and the HUD's give-up button,
// sends the player back to the main game scene on any scene-change request, and pans the camera
// to the boss on a later battle in the same scene.
#pragma once

#include "src/features/raid/scene/enums.h"
#include "src/model/battle/scene_ingame/controller_abstract.h"
#include "src/model/battle/scene_ingame/util_reward_abstract.h"

namespace ns_scene_raid {
class game_data_raid;
}  // namespace ns_scene_raid

namespace ns_scene_raid_nightcat {

class scene_raid_nightcat;

class controller : public ns_scene_ingame::controller_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.controller";
  using state_type = enums::state_type;
  // The camera's acceleration when it pans to the boss.
  static constexpr float CAMERA_MOVE_ACCELERATION = 20.0f;

  // The base's init, then the reward utility.
  void init() override;
  bool add_event() override { return controller_abstract::add_event(); }
  bool remove_event() override { return controller_abstract::remove_event(); }

  // READY when MAKE_ETC is current.
  void onGameStart() override;
  // FAIL.
  void onGiveup() override;
  // Pauses and asks the dungeon exit confirmation; closes it (unpaused) when it is showing.
  void onTouchBackBtn() override;
  // Hides the result popup, unpauses and asks for the main game scene.
  void onExitYes() override;
  // The main game scene, whatever was asked.
  void onSceneChange(ns_scene::scene_enum::index in_scene_index) override;
  // A kill grants nothing.
  bool take_dead_reward(const ns_unit::unit_dead_data* in_dead_data) override;
  bool set_clear() override;
  bool set_fail() override;

  void onDungeonExitYes() { onExitYes(); }
  void onDungeonExitNo();
  // Pans the camera so the living boss stands at its centre; false without camera or boss, or
  // when that would move the camera back to the left.
  bool camera_move() const;

  scene_raid_nightcat* scene_concrete() const;
  ns_scene_raid::game_data_raid* game_data_concrete() const;
  state_type current_state_type() const;

 private:
  bool change_state(state_type in_type, state_type in_check_current_type) const;
};

// The reward utility of the raid battle: a clear and a fail grant nothing here (the raid's
// rewards come from the server).
class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.util_reward";

  bool take_clear_reward(engine::vec2 in_center_pos, engine::vec2 in_pos,
                         ns_scene_ingame::game_data_abstract* in_game_data) override;
  bool take_fail_reward(engine::vec2 in_pos) override;
};

}  // namespace ns_scene_raid_nightcat
