// ns_scene_raid_nightcat::scene_raid_nightcat: the night cat raid's battle scene. One attempt on
// the season's shared boss: the player's team and an allied third side of heroes and soldiers
// against the boss, for TIME seconds; the damage dealt goes to the raid model when the attempt
// ends. It makes its brain over the thirteen states and its controller, keeps the dungeon
// background of its template and starts every reset at SETTING.
#pragma once

#include "engine/core/ref.h"
#include "src/features/raid/scene/brain.h"
#include "src/features/raid/scene/enums.h"
#include "src/features/raid/scene/scene_raid.h"
#include "src/model/battle/scene_ingame/scene_with_brain.h"

namespace ns_scene_dungeon {
class background;
}  // namespace ns_scene_dungeon

namespace ns_scene_raid_nightcat {

class controller;
class state_bridge;

class scene_raid_nightcat : public ns_scene_ingame::scene_with_brain<ns_scene_raid::scene_raid, brain, state_bridge> {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.scene_raid_nightcat";

  ~scene_raid_nightcat() override;

  // Template data.
  void set_background(ns_scene_dungeon::background* in_background);
  ns_scene_dungeon::background* background() const;

  ns_scene_raid_nightcat::controller* controller_concrete() const;

 protected:
  bool init_internal() override;
  bool set_state_after_reset(bool in_use_reset_time) override;
  // The background refreshed and set to its normal mode; false without one.
  bool refresh_chapter() override;

 private:
  engine::ref<ns_scene_dungeon::background> background_;
};

}  // namespace ns_scene_raid_nightcat
