// ns_soldier::ingame_list::soldier_ingame_list: the battle HUD's soldier list: one icon per slot of
// its team's party in the current battle scene (slot 2 first), rebuilt each time the battle makes
// that team, with each soldier's skill cooldown following the units' cooldown events. Only reads
// state; its icons are made from the item template and die with the next rebuild.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/team_enum.h"
#include "src/features/soldier/ui/ingame_list/soldier_ingame_item.h"

namespace ns_soldier::ingame_list {

class soldier_ingame_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_soldier.ingame_list.soldier_ingame_list";
  using team_type = ns_team::team_enum::team_type;
  using unit_type = ns_unit::unit_enum::unit_type;
  using soldier_index_t = ns_unit::soldier::soldier_enum::index;

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  // Destroys the icons and makes one per party slot; false without template or icon list, or
  // when the side has no party or an empty one.
  bool init_items();
  // Destroys the icons' objects; with in_is_null the list itself is dropped.
  void dispose_items(bool in_is_null);
  // The first icon of that soldier; null for NONE or none.
  soldier_ingame_item* get_item(soldier_index_t in_soldier) const;

  void onListMake(team_type in_team);
  void onSkillCooltimeRefresh(team_type in_team, unit_type in_unit_type, int in_unit_index);
  void onSkillCooltimeSet(team_type in_team, unit_type in_unit_type, int in_unit_index, int in_slot, float in_sec);
  void onSkillUse(team_type in_team, unit_type in_unit_type, int in_unit_index, int in_slot);

  // Template data: the icon template's path and the side shown.
  void set_item_template(const char* in_path) { item_template_ = in_path ? in_path : ""; }
  void set_team(team_type in_team) { team_ = in_team; }
  team_type team() const { return team_; }
  // The live icons, in creation order; null once disposed.
  const std::vector<engine::ref<soldier_ingame_item>>* items() const { return items_.get(); }

 protected:
  void awake() override;

 private:
  std::string item_template_;
  std::unique_ptr<std::vector<engine::ref<soldier_ingame_item>>> items_;
  team_type team_ = team_type::NONE;
};

}  // namespace ns_soldier::ingame_list
