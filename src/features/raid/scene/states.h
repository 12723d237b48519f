// The thirteen states of the night cat raid battle (ns_scene_raid_nightcat::enums::state_type).
// One attempt: SETTING (global buffs) -> MAKE_MY_TEAM -> MAKE_OTHER_TEAM (the allied third side)
// -> MAKE_ENEMY_TEAM (the boss) -> MAKE_ETC -> READY (spends the raid key) -> BATTLE (TIME seconds)
// -> CLEAR or FAIL (the damage dealt, a 1-second caption) -> RESULT (the damage to the raid
// model). IDLE, BRIDGE and SCENE_CHANGE are there for the scene's own use; no step above enters
// them. A state handed no scene does nothing.
#pragma once

#include <optional>

#include "src/features/raid/scene/enums.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/state.h"
#include "src/model/battle/scene_ingame/util_battle_time.h"
#include "src/model/battle/scene_ingame/util_game_end_checker.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_team {
class team_abstract;
}  // namespace ns_team

namespace ns_scene_raid_nightcat {

class scene_raid_nightcat;

using raid_state = state<scene_raid_nightcat*>;

// The unit-making step of the three MAKE_*_TEAM states: makes the side's reserved units one after
// another until the frame durations added after each exceed FRAME_BUDGET (at least one a frame).
// The first unit made gets io_pos_x (then set to 0); the others 0. True while units are left to
// make; false when the reservations are used up or a unit could not be made.
class util_make {
 public:
  static constexpr float FRAME_BUDGET = 0.5f;
  static bool make_item(ns_team::team_abstract* in_team, bool in_is_first, float* io_pos_x = nullptr);
};

class state_idle : public raid_state {
 public:
  void enter(scene_raid_nightcat*) override {}
  void execute(scene_raid_nightcat*, float) override {}
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}
};

// A timed hop to next_state (scaled time, or unscaled when use_origin_time).
class state_bridge : public raid_state {
 public:
  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat* in_scene, float in_time_elapsed) override;
  void exit(scene_raid_nightcat* in_scene) override;
  void dispose() override {}

  float total_time() const { return total_time_; }
  float time() const { return time_; }
  void set_time(float in_value) { time_ = in_value; }
  enums::state_type next_state() const { return next_state_; }
  void set_next_state(enums::state_type in_value) { next_state_ = in_value; }
  bool use_origin_time() const { return use_origin_time_; }
  void set_use_origin_time(bool in_value) { use_origin_time_ = in_value; }

 private:
  bool go_next_state(scene_raid_nightcat* in_scene) const;

  float total_time_ = 0.0f;
  float time_ = 0.0f;
  enums::state_type next_state_ = enums::state_type::NONE;
  bool use_origin_time_ = false;
};

// The enemy container emptied, the global buffs of my side and the enemy side (the third side
// gets none), the game data recomputed; then MAKE_MY_TEAM.
class state_setting : public raid_state {
 public:
  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat*, float) override {}
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}
};

// The player's raid party made afresh on the first battle or after a party change, else the
// standing units' stats reset.
class state_make_my_team : public raid_state {
 public:
  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat* in_scene, float in_time_elapsed) override;
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}
};

// The allied third side: its heroes and soldiers, made over several frames.
class state_make_other_team : public raid_state {
 public:
  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat* in_scene, float in_time_elapsed) override;
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}

  bool did_error() const { return did_error_; }

 private:
  bool did_error_ = false;
};

// The boss, handed pos_x: MONSTER_POS_RATIO across the camera view on the first battle, just
// right of it on a later one (the camera then pans to it).
class state_make_enemy_team : public raid_state {
 public:
  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat* in_scene, float in_time_elapsed) override;
  void exit(scene_raid_nightcat* in_scene) override;
  void dispose() override {}

  float pos_x() const { return pos_x_; }

 private:
  float pos_x_ = 0.0f;
};

// Takes the loading screens down; READY.
class state_make_etc : public raid_state {
 public:
  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat*, float) override {}
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}
};

// Spends one raid key and starts the battle on the next update; without a key, back to the main
// game scene (nothing spent).
class state_ready : public raid_state {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.state_ready";
  static constexpr float TOTAL_TIME = 0.0f;

  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat* in_scene, float in_time_elapsed) override;
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}

  float time() const { return time_; }
  bool did_next_scene() const { return did_next_scene_; }

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
};

// TIME seconds of fighting on three sides; time-up fails the attempt, the end checker asks every
// 5 s whether the hero fell (fail) or the boss did (clear).
class state_battle : public raid_state {
 public:
  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat* in_scene, float in_time_elapsed) override;
  void exit(scene_raid_nightcat* in_scene) override;
  void dispose() override {}

  const ns_scene_ingame::util_battle_time& battle_time() const { return util_battle_time_; }

 private:
  ns_scene_ingame::util_battle_time util_battle_time_;
  ns_scene_ingame::util_game_end_checker util_game_end_checker_;
};

// CLEAR and FAIL: the attempt's damage written to the raid model, the units idle, a caption, and
// RESULT after TARGET_TIME unscaled seconds. With the game in its error state the session's
// server-error path runs instead and RESULT is never reached.
class state_end_abstract : public raid_state {
 public:
  static constexpr float TARGET_TIME = 1.0f;

  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat* in_scene, float in_time_elapsed) override;
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}

  float time() const { return time_; }
  bool did_next_scene() const { return did_next_scene_; }
  bool did_error() const { return did_error_; }

 protected:
  virtual const char* error_reason() const = 0;
  virtual game_enum::text_type caption() const = 0;
  virtual enums::state_type own_type() const = 0;
  // The damage of the attempt; none when it cannot be told.
  virtual std::optional<lib_infinity_number::infinity_number> damage() const = 0;

 private:
  float time_ = 0.0f;
  bool did_next_scene_ = false;
  bool did_error_ = false;
};

class state_clear : public state_end_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.state_clear";
  static constexpr game_enum::text_type CAPTION = game_enum::text_type::CLEAR;

 protected:
  const char* error_reason() const override { return "raid_nightcat_clear. error"; }
  game_enum::text_type caption() const override { return CAPTION; }
  enums::state_type own_type() const override { return enums::state_type::CLEAR; }
  // The boss fell: all the hp it started with.
  std::optional<lib_infinity_number::infinity_number> damage() const override;
};

class state_fail : public state_end_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_raid_nightcat.state_fail";
  static constexpr game_enum::text_type CAPTION = game_enum::text_type::GAME_END;

 protected:
  const char* error_reason() const override { return "raid_nightcat_fail. error"; }
  game_enum::text_type caption() const override { return CAPTION; }
  enums::state_type own_type() const override { return enums::state_type::FAIL; }
  // The starting hp less the living boss's hp; all of the starting hp when the boss fell anyway
  // (the allies killed it after the hero fell).
  std::optional<lib_infinity_number::infinity_number> damage() const override;
};

// Hands the damage to the raid model, whose answer opens the result popup; stays until the player
// leaves.
class state_result : public raid_state {
 public:
  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat*, float) override {}
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}
};

// Walks the party off screen, then the next scene (after MAX_TIME at the latest).
class state_scene_change : public raid_state {
 public:
  static constexpr float MAX_TIME = 5.0f;

  void enter(scene_raid_nightcat* in_scene) override;
  void execute(scene_raid_nightcat* in_scene, float in_time_elapsed) override;
  void exit(scene_raid_nightcat*) override {}
  void dispose() override {}

 private:
  float time_ = 0.0f;
};

}  // namespace ns_scene_raid_nightcat
