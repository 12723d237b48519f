// ns_scene_ingame::scene_ingame_abstract: the scene component every battle scene derives from.
// It owns the scene's brain and controller, the battle camera mover, runs the start-up routine
// when the scene is made (a subclass makes its parts in init_internal, then the first reset), and
// each frame steps the camera and the brain with the scaled frame time unless the game is paused,
// changing scene, held by a tutorial or in error. The fighting states step both battle teams
// through update_game; reset starts a new fight; the scene's end tears the battle services down.
#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "src/services/app/scene/scene_abstract.h"
#include "src/services/game/team_enum.h"

namespace ns_team {
class team_abstract;
}  // namespace ns_team

namespace ns_scene_ingame {

class brain_abstract;
class camera_move;
class hero_vel_accel;
class controller_abstract;
class game_data_abstract;

class scene_ingame_abstract : public ns_scene::scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.scene_ingame_abstract";
  static constexpr float MIN_RESET_TIME = 1.5f;
  static constexpr float RESET_LOADING_DELAY = 0.5f;

  ~scene_ingame_abstract() override;

  brain_abstract* brain() const { return brain_.get(); }
  controller_abstract* controller() const { return controller_.get(); }
  camera_move* camera_mover() const { return camera_move_.get(); }
  hero_vel_accel* hero_speed_up() const { return hero_vel_accel_.get(); }
  game_data_abstract* game_data() const;
  // The first fight since the scene was loaded.
  bool is_first_game_in_this_session() const { return reset_count_ < 2; }
  int reset_count() const { return reset_count_; }
  // The part of MIN_RESET_TIME still to wait since the last timed reset (negative when none);
  // forgets the reset's start.
  float wait_delay();
  // The start-up routine has run its first reset.
  bool is_ready() const { return is_ready_; }

  // The per-frame step; true when the brain was stepped.
  virtual bool do_update();
  // Steps my team, then the enemy team; false without a controller.
  virtual bool update_game(float in_time_elapsed, bool in_need_update_cooltime);
  bool update_team(ns_team::team_abstract* in_team, float in_time_elapsed, bool in_need_update_cooltime) const;
  bool update_camera_move(float in_time_elapsed) const;
  bool update_hero_vel_accel(float in_time_elapsed) const;
  // A new fight; false without a controller, with a relogin pending or when the fight could not
  // be cleared.
  virtual bool reset(bool in_use_reset_time);
  bool reset_basic_info(bool in_is_reset_all);
  bool set_visible_menu(bool in_is_visible) const {
    (void)in_is_visible;
    return false;
  }
  virtual bool next_stage() = 0;
  // The fight's time limit in seconds; 0 where the scene sets none (a dungeon run sets its own).
  virtual float time_limit() const { return 0.0f; }

  void dispose() override;

 protected:
  scene_ingame_abstract();

  void start() override;
  void update() override { do_update(); }

  virtual bool init_internal() = 0;
  virtual bool set_state_after_reset(bool in_use_reset_time) = 0;
  virtual bool refresh_sound() = 0;

  std::unique_ptr<brain_abstract> brain_;
  std::shared_ptr<controller_abstract> controller_;

 private:
  engine::routine init();

  std::shared_ptr<camera_move> camera_move_;
  std::shared_ptr<hero_vel_accel> hero_vel_accel_;
  float reset_start_time_ = 0.0f;
  int reset_count_ = 0;
  bool is_ready_ = false;
  bool did_dispose_ = false;
};

}  // namespace ns_scene_ingame
