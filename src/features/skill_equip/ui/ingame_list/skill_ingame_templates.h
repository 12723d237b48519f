// skill_ingame_templates: builds the battle HUD's hero skill strip (three buttons with their
// cool-down overlays and the MP gauge over them) under a HUD root; the HUD builders call it.
#pragma once

#include "engine/core/vec2.h"
#include "src/services/game/team_enum.h"

namespace engine {
class game_object;
}  // namespace engine

namespace ns_skill_equip::ingame_list {

class skill_ingame_list;

class skill_ingame_templates {
 public:
  static constexpr const char* TAG = "ns_skill_equip.ingame_list.skill_ingame_templates";
  static constexpr int SLOT_COUNT = 3;

  // The strip named "skill_ingame_list" at that place, showing that side's hero.
  static skill_ingame_list* make(engine::game_object* in_parent, engine::vec2 in_pos,
                                 ns_team::team_enum::team_type in_team);
};

}  // namespace ns_skill_equip::ingame_list
