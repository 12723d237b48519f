// ns_skill_equip::ingame_list::skill_ingame_list: the battle HUD's hero skill buttons (one per
// slot, in slot order) and MP gauge for one side's hero: the skills of the current set of the
// current scene that side owns, with their cool-downs, mirrored from the hero unit and the slot
// store. A tap on a filled button of the player's list asks the hero to use that slot's skill,
// unless skills are used automatically. Holds no game state.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/scene_ingame/ui/hero_gauge.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/team_enum.h"
#include "src/features/skill_equip/ui/ingame_list/skill_ingame_item.h"

namespace ns_skill_equip::ingame_list {

class skill_ingame_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_skill_equip.ingame_list.skill_ingame_list";
  using team_type = ns_team::team_enum::team_type;
  using unit_type = ns_unit::unit_enum::unit_type;

  bool add_event() override;
  bool remove_event() override;

  bool refresh();
  // Each button shows the skill its slot holds in the side's current set of the current scene,
  // when the side owns it; empty otherwise.
  bool refresh_items();
  bool refresh_mp();
  bool set_cooltime(int in_slot, float in_seconds);
  // Null outside the list.
  skill_ingame_item* get_item(int in_slot) const;
  // The side's hero in the running battle; null outside battle.
  ns_unit::unit* hero_unit() const;

  void onItemClick(skill_ingame_item* in_item);
  void onSkillCooltimeRefresh(team_type in_team, unit_type in_unit_type, int in_unit_index);
  void onSkillCooltimeSet(team_type in_team, unit_type in_unit_type, int in_unit_index, int in_slot, float in_time);
  void onSkillControlRefresh();
  void onMpRefresh(team_type in_team);

  void set_widgets(const std::vector<skill_ingame_item*>& in_items, ns_scene_ingame::hero_gauge* in_mp_gauge,
                   team_type in_team);
  team_type team() const { return team_; }
  ns_scene_ingame::hero_gauge* mp_gauge() const { return mp_gauge_.get(); }

 protected:
  void awake() override;

 private:
  std::vector<engine::ref<skill_ingame_item>> items_;
  engine::ref<ns_scene_ingame::hero_gauge> mp_gauge_;
  team_type team_ = team_type::MY_TEAM;
};

}  // namespace ns_skill_equip::ingame_list
