// ns_global_buff::global_buff_ability: the entries one part (source) of the team-wide buff store
// holds for one maker side and battle scene: one entry per target, in the order the targets were
// first used, each merging the abilities published for it. Matching a query against the entries
// is the store's one rule (is_proper_type): a -1 field of an entry matches anything, a team query
// (unit type TEAM) sees team-level entries only, EXCEPT_HERO reaches every kind but the hero.
// Owned by the store; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_ability_data.h"
#include "src/model/battle/objects/global_buff/global_buff_enum.h"
#include "src/services/game/scene_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_global_buff {

class global_buff_ability {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_ability";
  using team_type = global_buff_target_data::team_type;
  using unit_type_t = global_buff_target_data::unit_type_t;
  using range_type_t = global_buff_target_data::range_type_t;
  using ability = ns_ability::ability_enum::index;
  using container_list = std::vector<const ns_ability::ability_container*>;

  explicit global_buff_ability(global_buff_enum::part in_type);

  // Stores one ability (see global_buff_mgr::add for the rules); false when refused.
  bool add(const ns_ability::ability_stat_data* in_data, ns_scene::scene_enum::index in_scene, team_type in_maker_team,
           int in_maker_unit_id);
  // Merges into the entry of that target, made at the end when new.
  bool add_internal(const global_buff_target_data& in_target, const ns_ability::ability_stat_data* in_data,
                    team_type in_maker_team, int in_maker_unit_id);
  // The entry with the same five target fields; null when none.
  global_buff_ability_data* get_item(const global_buff_target_data* in_target) const;
  // The containers of the matching entries in order; null when the part has no entries.
  std::unique_ptr<container_list> get_data_list(team_type in_team, unit_type_t in_unit_type, int in_unit_index,
                                                range_type_t in_range_type, int in_sub_type) const;
  // The matching entries' ratios of the ability summed.
  float get_ratio(ability in_index, team_type in_team, unit_type_t in_unit_type, int in_unit_index,
                  range_type_t in_range_type, int in_sub_type) const;
  // The first matching entry's record of the ability; null when none.
  std::shared_ptr<ns_ability::ability_stat_data> get_ability_stat_data(ability in_index, team_type in_team,
                                                                       unit_type_t in_unit_type, int in_unit_index,
                                                                       range_type_t in_range_type,
                                                                       int in_sub_type) const;

  static bool is_proper_type(team_type in_team, unit_type_t in_unit_type, int in_unit_index, range_type_t in_range_type,
                             int in_sub_type, const global_buff_ability_data& in_entry);
  static bool is_proper_team(team_type in_src, team_type in_dest);
  static bool is_proper_unit(unit_type_t in_src_type, int in_src_index, unit_type_t in_dest_type, int in_dest_index);
  static bool is_proper_range_type(range_type_t in_src, range_type_t in_dest);
  static bool is_proper_sub_type(int in_src, int in_dest, unit_type_t in_unit_type, int in_unit_index);

  // Every entry loses what that unit made (by its side and id; abilities marked infinite stay);
  // true when anything was taken.
  bool remove_ability(const ns_unit::unit* in_unit);
  // Every entry out.
  void reset() { items_.clear(); }
  void init() { items_.clear(); }
  // GOLD_ADD_STAGE counts in the main stage only.
  static bool is_enable_dungeon(ability in_index, ns_scene::scene_enum::index in_scene);

  const std::vector<std::unique_ptr<global_buff_ability_data>>& items() const { return items_; }
  global_buff_enum::part type() const { return type_; }
  ns_unit::stat_enum::buff_type buff_type() const { return buff_type_; }

 private:
  std::vector<std::unique_ptr<global_buff_ability_data>> items_;
  global_buff_enum::part type_;
  ns_unit::stat_enum::buff_type buff_type_;
};

}  // namespace ns_global_buff
