/*
 * Keeps the published buffs in a fixed tree of maker side, scene and part, and answers queries by
 * walking down it. Each lookup step passes a null on, so an unknown side, scene or part ends as 0,
 * null or false in the public calls. Writes go to one part, while sums, record searches and copies
 * into a unit's container run over the parts of one scene in part order. The tree itself is built
 * once; resets only empty the parts at its leaves.
 */
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/unit/unit_local_data.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_global_buff {

global_buff_ability_mgr& global_buff_ability_mgr::instance() {
  static global_buff_ability_mgr mgr;
  return mgr;
}

global_buff_ability_mgr::global_buff_ability_mgr() {
  // The scene list is read at this moment, on the first call of instance(). A scene that counts as
  // a battle scene only later gets no branch, and adds and queries for it find nothing.
  data_.emplace(team::MY_TEAM, init_data());
  data_.emplace(team::ENEMY_TEAM, init_data());
}

global_buff_ability_mgr::scenes global_buff_ability_mgr::init_data() {
  scenes made;
  for (scene s : global_buff_mgr::dungeon_index_list()) made.emplace(s, init_data_part());
  return made;
}

global_buff_ability_mgr::parts global_buff_ability_mgr::init_data_part() {
  parts made;
  // The array position equals the part's number, which get_ability_item relies on when it indexes
  // by the enum value.
  for (int p = 0; p < PART_COUNT; ++p)
    made[static_cast<std::size_t>(p)] = std::make_unique<global_buff_ability>(part(p));
  return made;
}

const global_buff_ability_mgr::scenes* global_buff_ability_mgr::get_item(team in_team) const {
  const auto at = data_.find(in_team);
  return at == data_.end() ? nullptr : &at->second;
}

const global_buff_ability_mgr::parts* global_buff_ability_mgr::get_dungeon_item(const scenes* in_scenes,
                                                                                scene in_scene) {
  if (!in_scenes) return nullptr;
  const auto at = in_scenes->find(in_scene);
  return at == in_scenes->end() ? nullptr : &at->second;
}

global_buff_ability* global_buff_ability_mgr::get_ability_item(const parts* in_parts, part in_part) {
  const int p = static_cast<int>(in_part);
  // NONE (-1) and END (9) both fall outside 0 to 8 and give null, so a caller may pass a part
  // unchecked.
  if (!in_parts || p < 0 || p >= PART_COUNT) return nullptr;
  return (*in_parts)[static_cast<std::size_t>(p)].get();
}

global_buff_ability* global_buff_ability_mgr::get_ability_item_using_team(team in_team, scene in_scene,
                                                                          part in_part) const {
  return get_ability_item(get_dungeon_item(get_item(in_team), in_scene), in_part);
}

float global_buff_ability_mgr::get_ratio(ability in_ability, scene in_scene, team in_team, unit_type in_unit_type,
                                         int in_unit_index, range_type in_range_type) const {
  if (in_ability == ability::NONE || in_scene == scene::NONE) return 0.0f;
  const parts* found = get_dungeon_item(get_item(in_team), in_scene);
  if (!found) return 0.0f;
  // Looked up once before the loop, since the sub type depends on the unit and not on the part.
  const int sub_type = ns_unit::unit_mgr::instance().get_unit_sub_type(in_unit_type, in_unit_index);
  float sum = 0.0f;
  // The side is used twice: it has already picked the store, and here it is also the target side
  // the entries are matched against. Parts giving 0.1 and 0.25 with the rest at 0 make 0.35.
  for (const auto& p : *found)
    sum += p->get_ratio(in_ability, in_team, in_unit_type, in_unit_index, in_range_type, sub_type);
  return sum;
}

std::shared_ptr<ns_ability::ability_stat_data> global_buff_ability_mgr::get_ability_stat_data(
    ability in_ability, team in_team, scene in_scene, team in_team_type, unit_type in_unit_type, int in_unit_index,
    range_type in_range_type) const {
  if (in_ability == ability::NONE) return nullptr;
  const parts* found = get_dungeon_item(get_item(in_team), in_scene);
  if (!found) return nullptr;
  const int sub_type = ns_unit::unit_mgr::instance().get_unit_sub_type(in_unit_type, in_unit_index);
  // The search stops at the first hit, so a record in HERO (0) hides one for the same ability in
  // BUFF_BLESS (8). Nothing is summed here; get_ratio does that.
  for (const auto& p : *found) {
    if (auto held =
            p->get_ability_stat_data(in_ability, in_team_type, in_unit_type, in_unit_index, in_range_type, sub_type)) {
      return held;
    }
  }
  return nullptr;
}

bool global_buff_ability_mgr::refresh_unit(team in_maker_team, scene in_scene, team in_unit_team,
                                           unit_type in_unit_type, int in_unit_index,
                                           ns_ability::ability_container* in_container,
                                           const unit_list* in_target_unit_list) const {
  const auto row = ns_unit::unit_mgr::instance().get_unit_local_data(in_unit_type, in_unit_index);
  if (!row) return false;
  // A row without base stats does not stop the refresh: the unit is then matched with range NONE.
  const range_type range = row->base_stat() ? row->base_stat()->range_type() : range_type::NONE;
  return refresh(in_maker_team, in_scene, in_unit_team, in_unit_type, in_unit_index, range, in_container,
                 in_target_unit_list);
}

bool global_buff_ability_mgr::refresh(team in_maker_team, scene in_scene, team in_unit_team, unit_type in_unit_type,
                                      int in_unit_index, range_type in_range_type,
                                      ns_ability::ability_container* in_container,
                                      const unit_list* in_target_unit_list) const {
  const parts* found = get_dungeon_item(get_item(in_maker_team), in_scene);
  if (!found || !in_container) return false;
  for (const auto& p : *found) {
    // The list belongs to this loop step, but the containers it points to stay owned by the part's
    // entries, so it must be used before anything resets the part. A part without entries gives
    // null, which refresh_internal turns down, and the loop goes on to the next part.
    const auto list = p->get_data_list(in_unit_team, in_unit_type, in_unit_index, in_range_type, -1);
    refresh_internal(list.get(), in_container, in_target_unit_list);
  }
  return true;
}

bool global_buff_ability_mgr::refresh_internal(const global_buff_ability::container_list* in_list,
                                               ns_ability::ability_container* in_dest,
                                               const unit_list* in_target_unit_list) {
  if (!in_list || !in_dest) return false;
  for (const ns_ability::ability_container* src : *in_list) in_dest->copy(src, in_target_unit_list);
  return true;
}

bool global_buff_ability_mgr::add(scene in_scene, part in_part, const ns_ability::ability_stat_data* in_data,
                                  team in_maker_team, int in_maker_unit_id) {
  // The maker's side chooses the store, not the side the ability is aimed at; the latter is part
  // of the entry's target. A buff made by MY_TEAM for ENEMY_TEAM therefore lies under MY_TEAM.
  global_buff_ability* found = get_ability_item_using_team(in_maker_team, in_scene, in_part);
  return found && found->add(in_data, in_scene, in_maker_team, in_maker_unit_id);
}

bool global_buff_ability_mgr::reset(team in_team) {
  const auto at = data_.find(in_team);
  if (at == data_.end() || at->second.empty()) return false;
  for (auto& [s, found] : at->second) {
    // Only the entries go. The part objects stay, so pointers to parts remain valid, while
    // pointers to entries or their containers, such as those from get_data_list, do not.
    for (auto& p : found) p->reset();
  }
  return true;
}

bool global_buff_ability_mgr::reset_part(team in_team, scene in_scene, part in_part) {
  global_buff_ability* found = get_ability_item_using_team(in_team, in_scene, in_part);
  if (!found) return false;
  found->reset();
  return true;
}

bool global_buff_ability_mgr::remove_ability(team in_team, scene in_scene, part in_part, const ns_unit::unit* in_unit) {
  global_buff_ability* found = get_ability_item_using_team(in_team, in_scene, in_part);
  // False covers both an absent part and a part in which the unit had made nothing to take.
  return found && found->remove_ability(in_unit);
}

int global_buff_ability_mgr::ability_count(team in_team, scene in_scene, part in_part) const {
  const global_buff_ability* found = get_ability_item_using_team(in_team, in_scene, in_part);
  if (!found) return 0;
  int n = 0;
  for (const auto& entry : found->items()) {
    // Counted per entry, so an ability held for two targets counts as two. An entry without an
    // index list adds nothing.
    if (const auto* held = entry->data().index_list()) n += static_cast<int>(held->size());
  }
  return n;
}

}  // namespace ns_global_buff
