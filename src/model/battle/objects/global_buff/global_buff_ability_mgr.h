// ns_global_buff::global_buff_ability_mgr: the team-wide buff store. For each maker side (MY_TEAM,
// ENEMY_TEAM; OTHER_TEAM has none), each battle scene in scene order and each of the nine parts
// (global_buff_enum::part) it keeps one global_buff_ability, built once when the store is made and
// never rebuilt. It answers the team-level sums (get_ratio with unit type TEAM), the first
// matching record of an ability, and copies into a unit's ability container every entry that
// reaches the unit. Filled through global_buff_mgr. Plain process-wide manager, main thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_ability.h"

namespace ns_global_buff {

class global_buff_ability_mgr {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_ability_mgr";
  using ability = ns_ability::ability_enum::index;
  using scene = ns_scene::scene_enum::index;
  using team = ns_team::team_enum::team_type;
  using unit_type = ns_unit::unit_enum::unit_type;
  using range_type = ns_unit::unit_enum::range_type;
  using part = global_buff_enum::part;
  static constexpr int PART_COUNT = static_cast<int>(part::END);
  using parts = std::array<std::unique_ptr<global_buff_ability>, PART_COUNT>;
  using scenes = std::map<scene, parts>;
  using unit_list = ns_ability::ability_container::unit_list;

  static global_buff_ability_mgr& instance();

  // The sum over the parts of the side's scene of the matching entries' ratios of the ability; 0
  // for ability or scene NONE, a side or scene without store, or nothing matching.
  float get_ratio(ability in_ability, scene in_scene, team in_team, unit_type in_unit_type, int in_unit_index,
                  range_type in_range_type) const;
  // The first matching entry's record of the ability in part order (store side in_team, target
  // side in_team_type); null when none.
  std::shared_ptr<ns_ability::ability_stat_data> get_ability_stat_data(ability in_ability, team in_team, scene in_scene,
                                                                       team in_team_type, unit_type in_unit_type,
                                                                       int in_unit_index,
                                                                       range_type in_range_type) const;
  // refresh with the unit's range from its table row; false without a row.
  bool refresh_unit(team in_maker_team, scene in_scene, team in_unit_team, unit_type in_unit_type, int in_unit_index,
                    ns_ability::ability_container* in_container, const unit_list* in_target_unit_list) const;
  // Copies every entry of the maker side's scene that reaches such a unit into the container,
  // parts in order, entries in order (the makers kept); false when the scene has no parts or
  // there is no container.
  bool refresh(team in_maker_team, scene in_scene, team in_unit_team, unit_type in_unit_type, int in_unit_index,
               range_type in_range_type, ns_ability::ability_container* in_container,
               const unit_list* in_target_unit_list) const;
  // Copies each listed container into the destination.
  static bool refresh_internal(const global_buff_ability::container_list* in_list,
                               ns_ability::ability_container* in_dest, const unit_list* in_target_unit_list);
  // Stores one ability in the part (the part's own refusals only); false when the part is absent.
  bool add(scene in_scene, part in_part, const ns_ability::ability_stat_data* in_data, team in_maker_team,
           int in_maker_unit_id);
  // Every part of every scene of the side emptied; true when the side has a store.
  bool reset(team in_team);
  // One part emptied; false when absent.
  bool reset_part(team in_team, scene in_scene, part in_part);
  // The part loses what the unit made.
  bool remove_ability(team in_team, scene in_scene, part in_part, const ns_unit::unit* in_unit);
  // Every part of both sides emptied (test fixtures).
  void reset() {
    reset(team::MY_TEAM);
    reset(team::ENEMY_TEAM);
  }

  const scenes* get_item(team in_team) const;
  static const parts* get_dungeon_item(const scenes* in_scenes, scene in_scene);
  static global_buff_ability* get_ability_item(const parts* in_parts, part in_part);
  global_buff_ability* get_ability_item_using_team(team in_team, scene in_scene, part in_part) const;
  // How many abilities one part holds over all its targets.
  int ability_count(team in_team, scene in_scene, part in_part) const;

 private:
  global_buff_ability_mgr();
  static scenes init_data();
  static parts init_data_part();

  std::map<team, scenes> data_;
};

}  // namespace ns_global_buff
