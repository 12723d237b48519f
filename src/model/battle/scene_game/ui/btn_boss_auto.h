// ns_scene_game::btn_boss_auto: the boss mode toggle: each tap cycles the saved boss battle mode
// AUTO, SEMI_AUTO, MANUAL and back to AUTO; a stored value outside them shows and counts as AUTO.
#pragma once

#include "src/model/battle/scene_game/ui/btn_auto_abstract.h"

namespace ns_scene_game {

class btn_boss_auto : public btn_auto_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.btn_boss_auto";

  bool add_event() override;
  bool remove_event() override;
  bool refresh() override;
  void onClick() override;
  bool set_semi_auto();
  bool show_bubble();
};

}  // namespace ns_scene_game
