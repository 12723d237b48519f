/*
 * Answers questions about one side's units and applies actions to them as a group. Each call
 * fetches the container through team(), copies or walks its id list and turns the ids into units
 * one by one, skipping those that are gone. The lists hold plain pointers that keep no unit alive,
 * so they are for use at once and not for storing. The group actions share one walk that allows
 * for the side ending midway, and make_hero takes its own steps to outlast such an end.
 */
#include "src/model/battle/objects/team/util_team_abstract.h"

#include <algorithm>

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/objects/team/util_make_abstract.h"
#include "src/model/battle/unit/hero/hero_list_abstract.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"

namespace ns_team {

void util_team_abstract::init() {
  // A second call replaces the map, which ends the life of the one whose pointer
  // game_obj_make_count_dic handed out before.
  game_obj_make_count_dic_ = std::make_unique<std::map<ns_unit::game_obj::game_obj_enum::index, int>>();
}

team_enum::team_type util_team_abstract::get_team_type() const {
  const team_abstract* t = team();
  return t ? t->team() : team_type::NONE;
}

// The body stands in this source file, so only the group actions below can instantiate it.
template <class Action>
bool util_team_abstract::for_each_unit(Action&& in_action) const {
  const team_abstract* t = team();
  if (!t) return false;
  const std::vector<int> ids = t->unit_index_list();
  if (ids.empty()) return false;
  for (int id : ids) {
    // Looked up again each time: an action may end the side or another unit.
    const team_abstract* now = team();
    // A side that ends midway stops the walk, yet the result is still true: it tells that there
    // were ids, not that every unit was reached.
    if (!now) break;
    if (ns_unit::unit* u = now->get_unit(id)) in_action(u);
  }
  return true;
}

// --- Placement ---

bool util_team_abstract::refresh_unit_pos(ns_unit::unit* in_unit, bool in_is_first, float in_x) {
  (void)in_unit, (void)in_is_first, (void)in_x;
  return false;
}

// An override of the other overload hides this one in a derived class, which needs a using
// declaration to keep it callable there.
bool util_team_abstract::refresh_unit_pos(ns_unit::unit* in_unit, float in_x, float in_y) {
  if (!in_unit) return false;
  in_unit->set_x(in_x);
  in_unit->set_y(in_y);
  return true;
}

// --- Group actions ---

bool util_team_abstract::reset_units() const {
  return for_each_unit([](ns_unit::unit* u) { u->reset(true, ns_unit::unit_enum::make_type::NORMAL); });
}

bool util_team_abstract::reset_units_stat() const {
  return for_each_unit([](ns_unit::unit* u) {
    // Leaves only this unit's turn; the walk goes on with the next id.
    if (u->is_dead()) return;
    if (u->unit_type() == unit_type::HERO) {
      const team_type side = u->team();
      // Only the two playing sides have a berserker mode.
      if (side != team_type::MY_TEAM && side != team_type::ENEMY_TEAM) return;
      // Skips the hero alone: the soldiers of the same side are still rebuilt while its berserker
      // mode runs.
      if (ns_berserker::berserker_cooltime_mgr::get_instance(side).is_berserker_ing()) return;
    }
    u->reset_stat();
    u->refresh_berserker();
    u->refresh_skin();
  });
}

bool util_team_abstract::set_state_idle() const {
  return for_each_unit([](ns_unit::unit* u) { u->set_state_idle(); });
}

bool util_team_abstract::set_state_move(bool in_is_force) const {
  return for_each_unit([in_is_force](ns_unit::unit* u) { u->set_state_move(in_is_force); });
}

bool util_team_abstract::battle_start() const {
  return for_each_unit([](ns_unit::unit* u) { ns_unit::unit_mgr::instance().battle_start(u); });
}

bool util_team_abstract::set_visible_units(bool in_is_visible, bool in_is_use_tween) const {
  return for_each_unit([in_is_visible, in_is_use_tween](ns_unit::unit* u) {
    if (in_is_visible) {
      u->show(in_is_use_tween);
    } else {
      u->hide(in_is_use_tween);
    }
  });
}

bool util_team_abstract::move_pos_x(float in_dx) const {
  // Shifts the units only. An x that a placement rule remembers stays as it was and has to be
  // renewed separately, or the next unit is placed relative to the old position.
  return for_each_unit([in_dx](ns_unit::unit* u) { u->set_x(u->x() + in_dx); });
}

bool util_team_abstract::reset_init() const {
  team_abstract* t = team();
  return t && t->reset_init();
}

bool util_team_abstract::reset_game_obj_make_count() {
  if (!game_obj_make_count_dic_) return false;
  // Empties the map in place, so a pointer handed out earlier stays valid.
  game_obj_make_count_dic_->clear();
  return true;
}

// --- Lookups ---

ns_unit::unit* util_team_abstract::get_unit_using_id(int in_id) const {
  if (in_id < 0) return nullptr;
  const team_abstract* t = team();
  return t ? t->get_unit(in_id) : nullptr;
}

ns_unit::unit* util_team_abstract::get_unit_using_type(unit_type in_unit_type, int in_unit_index, bool in_is_force,
                                                       bool in_is_find_from_start) const {
  if (in_unit_type == unit_type::NONE) return nullptr;
  const team_abstract* t = team();
  if (!t) return nullptr;
  const std::vector<int> ids = t->unit_index_list();
  const int n = static_cast<int>(ids.size());
  for (int k = 0; k < n; ++k) {
    // With three ids the walk from the end reads positions 2, 1 and 0.
    const int id = ids[static_cast<std::size_t>(in_is_find_from_start ? k : n - 1 - k)];
    ns_unit::unit* u = t->get_unit(id);
    if (is_proper_unit(u, in_unit_type, in_unit_index, in_is_force)) return u;
  }
  return nullptr;
}

bool util_team_abstract::is_proper_unit(const ns_unit::unit* in_unit, unit_type in_unit_type, int in_unit_index,
                                        bool in_is_force) const {
  if (!in_unit || in_unit->unit_type() != in_unit_type) return false;
  if (in_unit_index >= 0 && in_unit_index != in_unit->index()) return false;
  // Force drops only the hurt test; kind and index must still match. Death is not tested here, so
  // a forced lookup can return a dead unit.
  return in_is_force || in_unit->is_hurt_enable();
}

ns_unit::unit* util_team_abstract::get_alive_unit() const {
  const unit_list found = get_unit_list(nullptr, false, true);
  return found.empty() ? nullptr : found.front();
}

util_team_abstract::unit_list util_team_abstract::get_unit_list(const ns_unit::unit* in_except,
                                                                bool in_is_find_dead_unit,
                                                                bool in_is_soldier_except) const {
  const team_abstract* t = team();
  if (!t) return {};
  const std::vector<int> ids = t->unit_index_list();
  return get_unit_list_internal(in_except, in_is_find_dead_unit, &ids, in_is_soldier_except);
}

// The ids may be any selection and not just the whole side. They are looked up in the current
// container, so an id it no longer knows is left out, and the result keeps the order of the given
// ids.
util_team_abstract::unit_list util_team_abstract::get_unit_list_internal(const ns_unit::unit* in_except,
                                                                         bool in_is_find_dead_unit,
                                                                         const std::vector<int>* in_ids,
                                                                         bool in_is_soldier_except) const {
  const team_abstract* t = team();
  if (!in_ids || !t || in_ids->empty()) return {};
  unit_list found;
  for (int id : *in_ids) {
    ns_unit::unit* u = t->get_unit(id);
    if (!u || u == in_except) continue;
    if (in_is_soldier_except && u->unit_type() == unit_type::SOLDIER) continue;
    if (!in_is_find_dead_unit && u->is_dead()) continue;
    found.push_back(u);
  }
  return found;
}

util_team_abstract::unit_list util_team_abstract::get_unit_list(unit_type in_unit_type,
                                                                bool in_is_find_dead_unit) const {
  const team_abstract* t = team();
  if (!t) return {};
  unit_list found;
  for (int id : t->unit_index_list()) {
    ns_unit::unit* u = t->get_unit(id);
    if (!u || u->unit_type() != in_unit_type) continue;
    if (!in_is_find_dead_unit && u->is_dead()) continue;
    found.push_back(u);
  }
  return found;
}

util_team_abstract::unit_list util_team_abstract::get_attack_enable_unit_list(const ns_unit::unit* in_src,
                                                                              bool in_is_enable_empty) const {
  const team_abstract* t = team();
  if (!t) return {};
  const std::vector<int> ids = t->unit_index_list();
  return get_attack_enable_unit_list_internal(in_src, &ids, in_is_enable_empty);
}

util_team_abstract::unit_list util_team_abstract::get_attack_enable_unit_list_internal(const ns_unit::unit* in_src,
                                                                                       const std::vector<int>* in_ids,
                                                                                       bool in_is_enable_empty) const {
  const team_abstract* t = team();
  if (!in_ids || !t || in_ids->empty()) return {};
  // The unit of the first id as it is: a side always offers a target unless told otherwise.
  const auto first_as_is = [&]() -> unit_list {
    // Relies on the check for an empty list above. Death, shield and being the source itself are
    // not tested, so this unit may be one that the loop below would refuse.
    ns_unit::unit* u = t->get_unit(in_ids->front());
    if (!u || u->unit_type() == unit_type::SOLDIER) return {};
    return {u};
  };
  // When an empty answer is allowed, a single id goes through the full tests below like any other
  // list.
  if (in_ids->size() == 1 && !in_is_enable_empty) return first_as_is();
  unit_list found;
  for (int id : *in_ids) {
    ns_unit::unit* u = t->get_unit(id);
    if (!u || u == in_src || u->unit_type() == unit_type::SOLDIER || u->is_dead()) continue;
    if (u->is_hurt_enable() && !u->is_shield_ing()) found.push_back(u);
  }
  if (!found.empty() || in_is_enable_empty) return found;
  // With ids 7 and 8 both shielded heroes, the answer is unit 7. If 7 is a soldier the answer is
  // empty, as 8 is not tried in its place.
  return first_as_is();
}

bool util_team_abstract::is_hero_exist() const {
  const team_abstract* t = team();
  if (!t) return false;
  for (int id : t->unit_index_list()) {
    const ns_unit::unit* u = t->get_unit(id);
    // Goes by the class and not by unit_type(), so an object of a class derived from hero counts
    // too.
    if (u && !u->is_dead() && dynamic_cast<const ns_unit::hero::hero*>(u)) return true;
  }
  return false;
}

float util_team_abstract::get_unit_best_right(const ns_unit::unit* in_except, bool in_is_find_dead_unit) const {
  // The last argument keeps soldiers in, so they count towards the edge.
  const unit_list found = get_unit_list(in_except, in_is_find_dead_unit, false);
  // A unit's edge may also lie at 0, so the result alone does not tell whether there were units.
  if (found.empty()) return 0.0f;
  float best = -9999.0f;
  for (const ns_unit::unit* u : found) best = std::max(best, u->right());
  return best;
}

float util_team_abstract::get_unit_best_left(const ns_unit::unit* in_except, bool in_is_find_dead_unit) const {
  const unit_list found = get_unit_list(in_except, in_is_find_dead_unit, false);
  if (found.empty()) return 0.0f;
  float best = 99999.0f;
  // Left edges of 12 and 30 give 12; the start value lies far to the right so that the first
  // unit's edge replaces it.
  for (const ns_unit::unit* u : found) best = std::min(best, u->left());
  return best;
}

ns_unit::hero::hero* util_team_abstract::make_hero(float in_x, float in_y, float in_z,
                                                   ns_unit::unit_enum::make_type in_make_type) const {
  team_abstract* t = team();
  ns_unit::hero::hero_list_abstract* list = t ? t->hero_list() : nullptr;
  if (!list) return nullptr;
  const std::shared_ptr<ns_unit::unit_make_data> data = list->make_data_during_battle(ns_unit::hero::hero_enum::index::DEVO);
  if (!data || data->unit_type() == unit_type::NONE) return nullptr;
  // The list is chosen by the kind in the record, so it matches what the maker is about to build.
  ns_unit::unit_list_abstract* kind_list = t->get_unit_list(data->unit_type());
  util_make_abstract* maker = t->util_make();
  if (!kind_list || !maker) return nullptr;
  // Read before the make and kept for the count check at the end, which then needs no look at the
  // container.
  const team_type side = t->team();
  // The announcement may end the battle: the side lives until this make returns.
  const std::shared_ptr<team_abstract> keep = t->weak_from_this().lock();
  ns_unit::unit* made = maker->make_unit(t, kind_list, data, true, false, 0.0f, in_make_type);
  // Covers both a failed make, which gives null, and a unit of another class.
  auto* made_hero = dynamic_cast<ns_unit::hero::hero*>(made);
  if (!made_hero) return nullptr;
  const engine::ref<ns_unit::unit> alive(made_hero);
  made_hero->reset_range();
  made_hero->set_position({in_x, in_y, in_z});
  made_hero->set_sorting_order(2);
  // Has to follow set_position, which would otherwise overwrite a place corrected here.
  ns_unit::util_unit::instance().check_pos_exception_pvp(made_hero);
  ns_unit::unit_mgr::instance().battle_start(made_hero);
  // Comes last, so the new hero is already placed and started when the older ones go.
  team_mgr::instance().check_count_exception_hero(side);
  // The steps above may end the new hero as well; the handle taken before them decides whether the
  // pointer is still handed out.
  return alive ? made_hero : nullptr;
}

}  // namespace ns_team
