/*
 * Answers queries about one side by fetching its container on each call, copying its ids and
 * resolving them one by one through get_unit. The copy lets a walk go on when a unit's state
 * change adds or removes units; an id removed meanwhile resolves to null and is skipped. Each
 * lookup scans the registry, so a full walk costs quadratic time in the unit count.
 */
#include "src/battle/objects/team/util_team_abstract.h"

#include <vector>

#include "src/battle/objects/team/team_abstract.h"
#include "src/battle/unit/unit.h"

namespace ns_team {

team_enum::team_type util_team_abstract::get_team_type() const {
  const team_abstract* t = team();
  return t ? t->team() : team_type::NONE;
}

ns_unit::unit* util_team_abstract::get_unit_using_id(int in_id) const {
  if (in_id < 0) return nullptr;
  const team_abstract* t = team();
  return t ? t->get_unit(in_id) : nullptr;
}

ns_unit::unit* util_team_abstract::get_unit_using_type(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
                                                       bool in_is_force, bool in_is_find_from_start) const {
  if (in_unit_type == ns_unit::unit_enum::unit_type::NONE) return nullptr;
  const team_abstract* t = team();
  if (!t) return nullptr;
  const std::vector<int> ids = t->unit_index_list();
  const int n = static_cast<int>(ids.size());
  for (int k = 0; k < n; ++k) {
    // With three ids, k = 0 reads place 0 when walking from the start and place 2 when walking
    // from the end.
    const int id = ids[static_cast<std::size_t>(in_is_find_from_start ? k : n - 1 - k)];
    ns_unit::unit* u = t->get_unit(id);
    if (is_proper_unit(u, in_unit_type, in_unit_index, in_is_force)) return u;
  }
  return nullptr;
}

bool util_team_abstract::is_proper_unit(const ns_unit::unit* in_unit, ns_unit::unit_enum::unit_type in_unit_type,
                                        int in_unit_index, bool in_is_force) const {
  if (!in_unit || in_unit->unit_type() != in_unit_type) return false;
  // A negative index accepts every table row of the kind; index 0 is a real row and must match.
  if (in_unit_index >= 0 && in_unit_index != in_unit->index()) return false;
  // Force lifts only the hurt-enabled test; kind and index still have to match.
  return in_is_force || in_unit->is_hurt_enable();
}

std::vector<ns_unit::unit*> util_team_abstract::get_attack_enable_unit_list(const ns_unit::unit* in_src,
                                                                          bool in_is_enable_empty) const {
  (void)in_is_enable_empty;
  std::vector<ns_unit::unit*> found;
  const team_abstract* t = team();
  if (!t) return found;
  for (int id : t->unit_index_list()) {
    ns_unit::unit* u = t->get_unit(id);
    // A null u is an id whose unit is gone. A null in_src excludes nobody.
    if (!u || u == in_src || u->unit_type() == ns_unit::unit_enum::unit_type::SOLDIER || u->is_dead()) continue;
    if (u->is_hurt_enable() && !u->is_shield_ing()) found.push_back(u);
  }
  return found;
}

std::vector<ns_unit::unit*> util_team_abstract::get_unit_list(const ns_unit::unit* in_except,
                                                              bool in_is_find_dead_unit,
                                                              bool in_is_soldier_except) const {
  std::vector<ns_unit::unit*> found;
  const team_abstract* t = team();
  if (!t) return found;
  for (int id : t->unit_index_list()) {
    ns_unit::unit* u = t->get_unit(id);
    if (!u || u == in_except) continue;
    if (in_is_soldier_except && u->unit_type() == ns_unit::unit_enum::unit_type::SOLDIER) continue;
    // Units that are shielded or not hurt-enabled stay in this list, unlike in
    // get_attack_enable_unit_list.
    if (!in_is_find_dead_unit && u->is_dead()) continue;
    found.push_back(u);
  }
  return found;
}

bool util_team_abstract::set_state_idle() const {
  const team_abstract* t = team();
  // The count is of registered ids, so a side whose units are all destroyed still answers true
  // though nobody changes state.
  if (!t || t->count() == 0) return false;
  for (int id : t->unit_index_list()) {
    if (ns_unit::unit* u = t->get_unit(id)) u->set_state_idle();
  }
  return true;
}

bool util_team_abstract::set_state_move(bool in_is_force) const {
  const team_abstract* t = team();
  if (!t || t->count() == 0) return false;
  for (int id : t->unit_index_list()) {
    // The answer does not depend on what the unit does with the request, so true is no proof that
    // it moves.
    if (ns_unit::unit* u = t->get_unit(id)) u->set_state_move(in_is_force);
  }
  return true;
}

ns_unit::unit* util_team_abstract::make_hero(float in_x, float in_y, float in_z,
                                             ns_unit::unit_enum::make_type in_make_type) const {
  // The hero is made by the side's hero list, which no side has yet.
  (void)in_x, (void)in_y, (void)in_z, (void)in_make_type;
  return nullptr;
}

}  // namespace ns_team
