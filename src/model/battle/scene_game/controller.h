// ns_scene_game::controller: the main stage's battle controller. It turns the battle events into
// state changes (game start, give up, clear, fail, chapter loaded, camera arrived), starts the
// boss clock on the first attack, walks the party off screen through the chapter transition when
// another scene is asked for, and supplies the camera speeds of the main stage.
#pragma once

#include "engine/core/vec3.h"
#include "src/model/battle/scene_game/enums.h"
#include "src/model/battle/scene_ingame/controller_abstract.h"

namespace ns_scene_game {

class game_data;
class scene_game;

class controller : public ns_scene_ingame::controller_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.controller";
  using state_type = enums::state_type;

  void init() override;
  bool add_event() override;
  bool remove_event() override;

  scene_game* scene_concrete() const;
  ns_scene_game::game_data* game_data_concrete() const;
  state_type current_state_type() const;

  void onChapterLoadComplete();
  void onUnitAttack();
  void onGameStart() override;
  void onGiveup() override;
  void onCameraArrived() override;
  void onCameraHalfArrived() override;
  void onSceneChange(ns_scene::scene_enum::index in_scene_index) override;
  bool check_stage_name_show() const;
  bool set_chapter_load() const;
  bool set_clear() override;
  bool set_fail() override;
  bool check_tuto() const { return false; }
  bool set_camera_move(bool in_is_move_force, engine::vec3 in_pos) const;

 private:
  bool change_state(state_type in_type, state_type in_check_current_type) const;
};

}  // namespace ns_scene_game
