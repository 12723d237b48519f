// ns_dungeon::overview::deck: the deck panel of the dungeon overviews (and later PvP's and the
// raid's): a team's set of a scene shown as four strips, the party row, the equipment, the
// berserker form and the skills. The strips keep themselves current through their own managers'
// events; the panel only binds them.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/features/berserker_equip/ui/berserker_equip_list.h"
#include "src/features/equipment_equip/ui/equipment_equip_list.h"
#include "src/features/party/ui/party_list.h"
#include "src/features/skill_equip/ui/skill_equip_list.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_dungeon::overview {

class deck : public engine::component {
 public:
  static constexpr const char* TAG = "ns_dungeon.overview.deck";
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  struct widgets {
    ns_party::party_list* party = nullptr;
    ns_equipment_equip::equipment_equip_list* equipment = nullptr;
    ns_berserker_equip::berserker_equip_list* berserker = nullptr;
    ns_skill_equip::skill_equip_list* skill = nullptr;
  };

  // The panel under in_parent ("deck": the party row, then equipment, form and skills) without a
  // copy button.
  static deck* build_panel(engine::game_object* in_parent, engine::vec2 in_pos);

  // Binds the four strips to that set and fills them; true.
  bool set_info(team_type in_team, scene_index in_scene_index, int in_set_index);
  // One strip from the bound set; false when that strip is missing.
  bool set_party();
  bool set_equipment();
  bool set_berserker();
  bool set_skill();

  void set_widgets(const widgets& in_w);
  ns_party::party_list* party() const { return party_.get(); }
  ns_berserker_equip::berserker_equip_list* berserker() const { return berserker_.get(); }
  team_type team() const { return team_; }
  scene_index scene_index_value() const { return scene_index_; }
  int set_index() const { return set_index_; }

 private:
  engine::ref<ns_party::party_list> party_;
  engine::ref<ns_equipment_equip::equipment_equip_list> equipment_;
  engine::ref<ns_berserker_equip::berserker_equip_list> berserker_;
  engine::ref<ns_skill_equip::skill_equip_list> skill_;
  team_type team_ = team_type::NONE;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

// A deck panel of 960 x 300 at pos from its parent's centre: the party row, then equipment, form
// and skills, and the deck copy button, whose tap calls in_on_copy (none without one).
deck* make_deck_panel(engine::game_object* in_parent, engine::vec2 in_pos, const std::function<void()>& in_on_copy);

}  // namespace ns_dungeon::overview
