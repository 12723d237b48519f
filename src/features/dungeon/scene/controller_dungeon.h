// ns_scene_dungeon::controller_dungeon: the base of the four dungeon controllers. Over the
// skeleton's controller it starts the run's clock on the first attack, restarts the run in place
// when the dungeon is entered again from its own scene, asks before leaving (the back key and the
// HUD's exit button open the dungeon's exit confirmation; a second press closes it), follows the
// enemies with the camera forward only, and leaves for the main stage over the bridge into the
// leaving chapter: the scene change to GAME is marked pending, the chapter flow walks the party
// across and the scene changes once the camera has arrived. A dungeon's own controller names the
// states (game start, chapter load, scene change), clear and fail, the popups closed on exit and
// the camera's enemy ratio.
#pragma once

#include "src/model/battle/scene_ingame/controller_abstract.h"

namespace ns_scene_dungeon {

class background;
class game_data_dungeon;
class scene_dungeon;

class controller_dungeon : public ns_scene_ingame::controller_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.controller_dungeon";
  // The camera's glide toward the enemies.
  static constexpr float CAMERA_ACCELERATION = 20.0f;
  // The heroes' walk picking up again after the leaving glide.
  static constexpr float HERO_VEL_ACCELERATION = 10.0f;

  void init() override;
  bool add_event() override;
  bool remove_event() override;

  // The heroes' walking speed put aside while a chapter change doubles it; above 0 while it is
  // to be restored on the camera's arrival.
  float hero_vel_reserved() const { return hero_vel_reserved_; }
  void set_hero_vel_reserved(float in_value) { hero_vel_reserved_ = in_value; }
  ns_scene_dungeon::scene_dungeon* scene_dungeon() const;
  ns_scene_dungeon::game_data_dungeon* game_data_dungeon() const;

  void onGameStart() override;
  void onGiveup() override;
  void onTouchBackBtn() override;
  void onExitYes() override;
  void onCameraArrived() override;
  // Only a change to GAME, and only the first: the leaving sequence.
  void onSceneChange(ns_scene::scene_enum::index in_scene_index) override;
  void onDungeonRestart();
  void onUnitAttack();
  void onDungeonExitYes() { onExitYes(); }
  void onDungeonExitNo() { onExitNo(); }
  bool set_normal_mode(ns_scene_dungeon::background* in_background) const;

  // The dungeon runs never fail by the skeleton's tests (a fallen party fights on until the
  // enemies are gone or the time is up).
  bool is_failed(bool in_is_include_dead_ing_unit) const override {
    (void)in_is_include_dead_ing_unit;
    return false;
  }
  virtual bool set_game_start() = 0;
  virtual bool set_chapter_load() = 0;
  virtual bool set_scene_change() = 0;
  // Closes the dungeon's overview and result popups.
  virtual bool hide_result() = 0;
  // Glides the camera so that the first living enemy stands at monster_pos_ratio of the view's
  // width; never back. False without a camera or a living enemy, or when the camera would go back.
  virtual bool camera_move();
  virtual float monster_pos_ratio() const = 0;
  // The brain is in RESULT.
  virtual bool is_result_mode() const = 0;

 private:
  float hero_vel_reserved_ = 0.0f;
};

}  // namespace ns_scene_dungeon
