// ns_scene_game::btn_berserker_auto: the automatic berserker toggle; turning it on also asks the
// berserker rules to start the mode when they allow it.
#pragma once

#include "src/model/battle/scene_game/ui/btn_auto_abstract.h"

namespace ns_scene_game {

class btn_berserker_auto : public btn_auto_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.btn_berserker_auto";

  bool add_event() override;
  bool remove_event() override;
  bool refresh() override;
  void onClick() override;
};

}  // namespace ns_scene_game
