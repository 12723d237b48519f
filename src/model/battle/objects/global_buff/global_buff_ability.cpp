/*
 * Collects the abilities of one buff part that act on groups of units, and answers what applies to
 * a given unit. add checks an ability, works out which side it serves and files it through
 * add_internal, with one entry per distinct target. The queries walk items_, ask is_proper_type
 * whether an entry covers the unit described, then sum, list or pick what it holds. In those
 * checks the queried unit is the source and the entry the destination. remove_ability takes back
 * what one unit contributed, except infinite abilities.
 */
#include "src/model/battle/objects/global_buff/global_buff_ability.h"

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_global_buff {

global_buff_ability::global_buff_ability(global_buff_enum::part in_type)
    : type_(in_type), buff_type_(global_buff_mgr::get_buff_type(in_type)) {}

// One ability is tied to a scene: GOLD_ADD_STAGE counts only in GAME, while the others pass in any
// scene.
bool global_buff_ability::is_enable_dungeon(ability in_index, ns_scene::scene_enum::index in_scene) {
  return in_index != ability::GOLD_ADD_STAGE || in_scene == ns_scene::scene_enum::index::GAME;
}

bool global_buff_ability::add(const ns_ability::ability_stat_data* in_data, ns_scene::scene_enum::index in_scene,
                              team_type in_maker_team, int in_maker_unit_id) {
  if (!in_data || in_maker_team == team_type::NONE || in_data->ratio() == 0.0f) return false;
  if (!is_enable_dungeon(in_data->index(), in_scene)) return false;
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  std::shared_ptr<ns_ability::ability_data> row = abilities.get_data(in_data->index());
  if (!row || !ns_skill::skill_mgr::instance().is_target_type_global(in_data->target_type())) return false;
  // An ability with a base is filed under the base's index. The base's row then decides the side,
  // while ratio, probability, cooltime, duration and target type stay those of the granted
  // ability. This is one step only: a base of the base is not followed.
  const ability base_index = row->base_index();
  if (base_index != ability::NONE) {
    row = abilities.get_data(base_index);
    if (!row) return false;
  }
  team_type side = abilities.get_target_team(row.get(), ns_skill::skill_enum::index::NONE);
  // The flip below knows two sides and would turn any other value into MY_TEAM, so such values are
  // refused first.
  if (side != team_type::MY_TEAM && side != team_type::ENEMY_TEAM) return false;
  // The target side is relative to the maker: the enemy's own side is ENEMY_TEAM.
  if (in_maker_team == team_type::ENEMY_TEAM) {
    // For an enemy maker ENEMY_TEAM becomes MY_TEAM, and MY_TEAM becomes ENEMY_TEAM.
    side = side == team_type::MY_TEAM ? team_type::ENEMY_TEAM : team_type::MY_TEAM;
  }
  const auto target = global_buff_mgr::instance().make_target_data(in_data->target_type(), side, false);
  if (!target) return false;
  if (base_index == ability::NONE) return add_internal(*target, in_data, in_maker_team, in_maker_unit_id);
  const ns_ability::ability_stat_data as_base(base_index, in_data->ratio(), in_data->probability(), in_data->cooltime(),
                                              in_data->duration(), in_data->target_type(),
                                              ns_unit::stat_enum::index::NONE);
  return add_internal(*target, &as_base, in_maker_team, in_maker_unit_id);
}

bool global_buff_ability::add_internal(const global_buff_target_data& in_target,
                                       const ns_ability::ability_stat_data* in_data, team_type in_maker_team,
                                       int in_maker_unit_id) {
  global_buff_ability_data* entry = get_item(&in_target);
  if (!entry) {
    // Held by pointer, so an entry stays at its address when items_ grows and pointers to it
    // remain valid.
    items_.push_back(std::make_unique<global_buff_ability_data>(in_target));
    entry = items_.back().get();
  }
  return entry->add(buff_type_, in_maker_team, in_maker_unit_id, in_data);
}

global_buff_ability_data* global_buff_ability::get_item(const global_buff_target_data* in_target) const {
  for (const auto& entry : items_) {
    if (entry->is_same_target(in_target)) return entry.get();
  }
  return nullptr;
}

bool global_buff_ability::is_proper_team(team_type in_src, team_type in_dest) {
  return in_dest == team_type::NONE || in_src == in_dest;
}

// An entry for a type with index -1 covers all units of that type, with index 3 only number 3.
// NONE and EXCEPT_HERO disregard the index.
bool global_buff_ability::is_proper_unit(unit_type_t in_src_type, int in_src_index, unit_type_t in_dest_type,
                                         int in_dest_index) {
  if (in_dest_type == unit_type_t::NONE) return true;
  if (in_dest_type == unit_type_t::EXCEPT_HERO) return in_src_type != unit_type_t::HERO;
  return in_src_type == in_dest_type && (in_dest_index < 0 || in_dest_index == in_src_index);
}

bool global_buff_ability::is_proper_range_type(range_type_t in_src, range_type_t in_dest) {
  return in_dest == range_type_t::NONE || in_src == in_dest;
}

bool global_buff_ability::is_proper_sub_type(int in_src, int in_dest, unit_type_t in_unit_type, int in_unit_index) {
  (void)in_unit_type, (void)in_unit_index;
  // The wildcard works one way: a query of 2 matches an entry of -1, but a query of -1 does not
  // match an entry of 2.
  return in_dest < 0 || in_src == in_dest;
}

bool global_buff_ability::is_proper_type(team_type in_team, unit_type_t in_unit_type, int in_unit_index,
                                         range_type_t in_range_type, int in_sub_type,
                                         const global_buff_ability_data& in_entry) {
  if (!is_proper_team(in_team, in_entry.team_type_of())) return false;
  // Without this line an entry of type NONE or EXCEPT_HERO would accept a TEAM query too, since
  // is_proper_unit lets both through.
  if (in_unit_type == unit_type_t::TEAM && in_entry.unit_type() != unit_type_t::TEAM) return false;
  if (!is_proper_unit(in_unit_type, in_unit_index, in_entry.unit_type(), in_entry.unit_index())) return false;
  if (!is_proper_range_type(in_range_type, in_entry.range_type())) return false;
  return is_proper_sub_type(in_sub_type, in_entry.sub_type(), in_unit_type, in_unit_index);
}

std::unique_ptr<global_buff_ability::container_list> global_buff_ability::get_data_list(
    team_type in_team, unit_type_t in_unit_type, int in_unit_index, range_type_t in_range_type, int in_sub_type) const {
  // Null means there are no entries at all; an empty list means none of them match. Callers have
  // to expect both.
  if (items_.empty()) return nullptr;
  auto found = std::make_unique<container_list>();
  for (const auto& entry : items_) {
    if (is_proper_type(in_team, in_unit_type, in_unit_index, in_range_type, in_sub_type, *entry)) {
      found->push_back(&entry->data());
    }
  }
  return found;
}

float global_buff_ability::get_ratio(ability in_index, team_type in_team, unit_type_t in_unit_type, int in_unit_index,
                                     range_type_t in_range_type, int in_sub_type) const {
  float sum = 0.0f;
  for (const auto& entry : items_) {
    if (is_proper_type(in_team, in_unit_type, in_unit_index, in_range_type, in_sub_type, *entry)) {
      // Ratios add up across matching entries: 0.1 from a team-wide entry and 0.25 from a narrower
      // one give 0.35. With no match the sum stays 0.
      sum += entry->get_ratio(in_index);
    }
  }
  return sum;
}

std::shared_ptr<ns_ability::ability_stat_data> global_buff_ability::get_ability_stat_data(
    ability in_index, team_type in_team, unit_type_t in_unit_type, int in_unit_index, range_type_t in_range_type,
    int in_sub_type) const {
  for (const auto& entry : items_) {
    if (!is_proper_type(in_team, in_unit_type, in_unit_index, in_range_type, in_sub_type, *entry)) continue;
    // The first matching entry that holds the ability wins, in the order of items_; nothing is
    // combined, unlike in get_ratio.
    if (auto held = entry->get_ability_data(in_index)) return held;
  }
  return nullptr;
}

bool global_buff_ability::remove_ability(const ns_unit::unit* in_unit) {
  if (!in_unit || in_unit->team() == team_type::NONE || in_unit->id() < 0) return false;
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  bool any = false;
  for (const auto& entry : items_) {
    const std::vector<ability>* held = entry->data().index_list();
    if (!held) continue;
    // Removing changes the index list: walk a copy.
    const std::vector<ability> indices = *held;
    for (ability index : indices) {
      if (abilities.is_infinity(index)) continue;
      // The removal stands to the left of the or, so it still runs for later indices once any is
      // true.
      any = entry->data().remove_item(index, in_unit, false) || any;
    }
  }
  return any;
}

}  // namespace ns_global_buff
