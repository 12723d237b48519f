// The PvP battle's states other than the fight itself (state_battle.h). One battle: SETTING (both
// sides' team-wide buffs), MAKE_ENEMY_TEAM and MAKE_MY_TEAM (units made over frames), MAKE_ETC
// (the loading screen leaves), MOVE (both heroes walk in while the camera pans to their middle),
// READY (the start is sent to the server, the HUD raised), BATTLE, CLEAR or FAIL (a 2-second
// caption in real time), then CLEAR_RESULT or FAIL_RESULT (the result handed to the PvP model).
// IDLE and BRIDGE are not on the way of a battle. Each state given no scene does nothing.
#pragma once

#include "src/features/pvp/scene/enums.h"
#include "src/framework/core/state.h"
#include "src/services/game/team_enum.h"

namespace ns_scene_pvp_basic {

class scene_pvp_basic;

// The base of the states below: nothing on enter, execute, exit or dispose unless overridden.
class state_pvp_basic : public state<scene_pvp_basic*> {
 public:
  void enter(scene_pvp_basic* in_scene) override { (void)in_scene; }
  void execute(scene_pvp_basic* in_scene, float in_time_elapsed) override { (void)in_scene, (void)in_time_elapsed; }
  void exit(scene_pvp_basic* in_scene) override { (void)in_scene; }
  void dispose() override {}
};

class state_idle : public state_pvp_basic {};

// A timed hop to a set state (scaled time, or unscaled when asked); at once without a next state
// or a time.
class state_bridge : public state_pvp_basic {
 public:
  void enter(scene_pvp_basic* in_scene) override;
  void execute(scene_pvp_basic* in_scene, float in_time_elapsed) override;
  void exit(scene_pvp_basic* in_scene) override;

  float total_time() const { return total_time_; }
  float time() const { return time_; }
  void set_time(float in_value) { time_ = in_value; }
  enums::state_type next_state() const { return next_state_; }
  void set_next_state(enums::state_type in_value) { next_state_ = in_value; }
  bool use_origin_time() const { return use_origin_time_; }
  void set_use_origin_time(bool in_value) { use_origin_time_ = in_value; }

 private:
  float total_time_ = 0.0f;
  float time_ = 0.0f;
  enums::state_type next_state_ = enums::state_type::NONE;
  bool use_origin_time_ = false;
};

class state_setting : public state_pvp_basic {
 public:
  void enter(scene_pvp_basic* in_scene) override;
};

// Reserves one side's units on enter (a refusal leaves for the main game) and makes them over
// frames; once all are made the side's units are reset and the next state follows.
class state_make_team : public state_pvp_basic {
 public:
  using team_type = ns_team::team_enum::team_type;
  void enter(scene_pvp_basic* in_scene) override;
  void execute(scene_pvp_basic* in_scene, float in_time_elapsed) override;

 protected:
  state_make_team(team_type in_team, enums::state_type in_self, enums::state_type in_next)
      : team_(in_team), self_(in_self), next_(in_next) {}

 private:
  team_type team_;
  enums::state_type self_;
  enums::state_type next_;
  bool did_leave_ = false;
};

class state_make_enemy_team : public state_make_team {
 public:
  state_make_enemy_team()
      : state_make_team(team_type::ENEMY_TEAM, enums::state_type::MAKE_ENEMY_TEAM, enums::state_type::MAKE_MY_TEAM) {}
};

class state_make_my_team : public state_make_team {
 public:
  state_make_my_team()
      : state_make_team(team_type::MY_TEAM, enums::state_type::MAKE_MY_TEAM, enums::state_type::MAKE_ETC) {}
};

class state_make_etc : public state_pvp_basic {
 public:
  void enter(scene_pvp_basic* in_scene) override;
};

// Both heroes walk toward each other at HERO_VEL while the camera pans to their middle; the
// camera's arrival (the controller) leads to READY. A pan that cannot run leaves for the main game.
class state_move : public state_pvp_basic {
 public:
  static constexpr float HERO_VEL = 15.0f;
  static constexpr float CAMERA_ACCELERATION = 25.0f;

  void enter(scene_pvp_basic* in_scene) override;
  void execute(scene_pvp_basic* in_scene, float in_time_elapsed) override;
  void exit(scene_pvp_basic* in_scene) override;

  // The camera's target: the midpoint of both heroes, never behind the camera; false when anything
  // is missing or the midpoint lies left of the camera.
  static bool camera_move();

 private:
  float hero_vel_reserved_my_ = 0.0f;
  float hero_vel_reserved_enemy_ = 0.0f;
};

// Sends the battle's start for the loaded opponent (a refusal leaves for the main game), raises
// the HUD and the VS caption, and goes on to BATTLE on its first update without waiting for the
// answer.
class state_ready : public state_pvp_basic {
 public:
  static constexpr float TOTAL_TIME = 0.0f;

  void enter(scene_pvp_basic* in_scene) override;
  void execute(scene_pvp_basic* in_scene, float in_time_elapsed) override;

 private:
  float time_ = 0.0f;
  bool did_leave_ = false;
};

// The win or lose caption for DURATION seconds of real time, then the result state.
class state_caption : public state_pvp_basic {
 public:
  static constexpr float DURATION = 2.0f;

  void enter(scene_pvp_basic* in_scene) override;
  void execute(scene_pvp_basic* in_scene, float in_time_elapsed) override;

  float time() const { return time_; }

 protected:
  state_caption(bool in_is_win, enums::state_type in_self, enums::state_type in_next)
      : is_win_(in_is_win), self_(in_self), next_(in_next) {}

 private:
  bool is_win_;
  enums::state_type self_;
  enums::state_type next_;
  float time_ = 0.0f;
};

class state_clear : public state_caption {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.state_clear";
  state_clear() : state_caption(true, enums::state_type::CLEAR, enums::state_type::CLEAR_RESULT) {}
};

class state_fail : public state_caption {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.state_fail";
  state_fail() : state_caption(false, enums::state_type::FAIL, enums::state_type::FAIL_RESULT) {}
};

// Hands the result to the PvP model, which sends it; stays until the scene is left or reset.
class state_clear_result : public state_pvp_basic {
 public:
  void enter(scene_pvp_basic* in_scene) override;
};

class state_fail_result : public state_pvp_basic {
 public:
  void enter(scene_pvp_basic* in_scene) override;
};

}  // namespace ns_scene_pvp_basic
