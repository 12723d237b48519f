// ns_scene_dungeon::scene_dungeon: the base of the four dungeon battle scenes. Over the battle-scene
// skeleton it counts the run's battle time: only while the brain is in BATTLE and only from the
// run's first attack, with the scaled frame time; each counted frame raises the time left for the
// HUD, and the frame that uses the limit up fails the run. A reset zeroes the clock, stops my
// team's berserker mode, resets both teams and the dungeon's run counters before the skeleton's
// reset; next_stage keeps the clock. The scenery (the dungeon's chapter and the chapter the party
// walks into when it leaves) is set by the scene's builder. The dungeons never shift the world
// back to the origin: their camera only moves forward.
#pragma once

#include "engine/core/ref.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"

namespace ns_scene_dungeon {

class background;
class controller_dungeon;
class game_data_dungeon;

class scene_dungeon : public ns_scene_ingame::scene_ingame_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.scene_dungeon";

  ~scene_dungeon() override;

  ns_scene_dungeon::background* background() const { return background_.get(); }
  void set_background(ns_scene_dungeon::background* in_background);
  // Battle time counted in the current run.
  float current_time() const { return current_time_; }
  // The run's limit in seconds; every dungeon names its own.
  virtual float total_time() const { return 0.0f; }
  float remain_time() const { return total_time() - current_time_; }
  float time_limit() const override { return total_time(); }
  // The brain's game data when it is a dungeon's, else null.
  ns_scene_dungeon::game_data_dungeon* game_data_dungeon() const;
  ns_scene_dungeon::controller_dungeon* controller_dungeon() const;

  bool do_update() override;
  // The count-down of one stepped frame; true when it failed the run.
  bool update_time();
  bool reset(bool in_use_reset_time) override;
  // Empties the enemy team; false without one.
  bool reset_enemy() const;
  bool next_stage() override;

 protected:
  scene_dungeon() = default;

  // The base's part of the set-up (every dungeon's own runs it first).
  bool init_internal() override;

 private:
  engine::ref<ns_scene_dungeon::background> background_;
  float current_time_ = 0.0f;
};

}  // namespace ns_scene_dungeon
