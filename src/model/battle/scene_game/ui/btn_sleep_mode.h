// ns_scene_game::btn_sleep_mode: the HUD button that puts the battle to sleep. It hides whenever
// a fight becomes ready; the HUD shows it again at its reset between fights.
#pragma once

#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/game_enum.h"

namespace ns_scene_game {

class btn_sleep_mode : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_game.btn_sleep_mode";

  bool add_event() override;
  bool remove_event() override;
  void onGameStateSet(game_enum::state in_state);
  void onClick();
  bool refresh();
  void show();
  void hide();

 protected:
  void awake() override;
};

}  // namespace ns_scene_game
