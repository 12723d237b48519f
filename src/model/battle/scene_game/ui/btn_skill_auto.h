// ns_scene_game::btn_skill_auto: the automatic skill toggle; refused (nothing changes) while the game is
// paused, the bubble then repeating the unchanged setting.
#pragma once

#include "src/model/battle/scene_game/ui/btn_auto_abstract.h"

namespace ns_scene_game {

class btn_skill_auto : public btn_auto_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.btn_skill_auto";

  bool add_event() override;
  bool remove_event() override;
  bool refresh() override;
  void onClick() override;
};

}  // namespace ns_scene_game
