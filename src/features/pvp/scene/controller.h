// ns_scene_pvp_basic::controller: the PvP battle's controller. Only the heroes decide: the
// opponent's hero down wins (while the player's still stands), the player's hero down loses; the
// give-up loses; the camera's arrival after the walk-in and the game-start event lead to READY;
// leaving (the back key's confirmation, or any scene change asked for) goes back to the main game.
#pragma once

#include "src/features/pvp/scene/enums.h"
#include "src/model/battle/scene_ingame/controller_abstract.h"

namespace ns_scene_pvp_basic {

class game_data;
class scene_pvp_basic;

class controller : public ns_scene_ingame::controller_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.controller";
  using state_type = enums::state_type;

  void init() override;

  scene_pvp_basic* scene_concrete() const;
  ns_scene_pvp_basic::game_data* game_data_concrete() const;
  // NONE without a PvP scene or brain.
  state_type current_state_type() const;

  void onGameStart() override;
  void onGiveup() override;
  void onExitYes() override;
  void onCameraArrived() override;
  void onSceneChange(ns_scene::scene_enum::index in_scene_index) override;
  // Fails the battle when the player's hero is down; false for no data or a revived unit.
  bool my_unit_dead(const ns_unit::unit_dead_data* in_data) override;
  bool set_clear() override;
  bool set_fail() override;
  // The whole opponent side marked dead, or the opponent's hero missing or dead.
  bool is_clear(bool in_is_include_dead_ing_unit) const override;
  bool is_failed(bool in_is_include_dead_ing_unit) const override;

 private:
  bool change_state(state_type in_type, state_type in_check_current_type) const;
};

}  // namespace ns_scene_pvp_basic
