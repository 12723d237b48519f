// ns_team::util_team_abstract: the query object of one battle side, shared process-wide. It holds
// no container: every call looks its side's container up through the battle manager, so outside a
// battle scene (and for the other side outside the raid) every query finds none and answers
// null, false, 0 or an empty list. It answers which unit of a kind, which units a skill may hit
// and where the side's edges are, applies group actions to the side's units (reset, idle, move,
// battle start, shift along x) and places the side's newly made units (refresh_unit_pos, each
// side's own rule). Every walk goes over a copy of the side's ids, so a unit joining or leaving
// meanwhile never makes another be skipped or visited twice. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/game_obj_enum.h"
#include "src/model/battle/unit/hero/hero.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {

class team_abstract;

class util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_team_abstract";
  using team_type = team_enum::team_type;
  using unit_type = ns_unit::unit_enum::unit_type;
  using unit_list = std::vector<ns_unit::unit*>;

  virtual ~util_team_abstract() = default;

  // The empty game-object count store.
  virtual void init();
  // The side's container now; null outside battle scenes.
  virtual team_abstract* team() const = 0;
  // The container's side; NONE without container.
  team_type get_team_type() const;

  // --- Placement ---
  // The side's rule for a newly made unit; false in this base.
  virtual bool refresh_unit_pos(ns_unit::unit* in_unit, bool in_is_first, float in_x);
  // The unit at (x, y); false for none.
  bool refresh_unit_pos(ns_unit::unit* in_unit, float in_x, float in_y);

  // --- Group actions (true when the side had ids; missing units are skipped) ---
  // Every unit reset with details as a NORMAL unit.
  bool reset_units() const;
  // Living units' stats, berserker look and skin rebuilt; a hero only while its side's berserker
  // mode does not run.
  bool reset_units_stat() const;
  bool set_state_idle() const;
  // MOVE (MOVE_FORCE when forced).
  bool set_state_move(bool in_is_force) const;
  // Every unit's target cleared and its basic state taken.
  bool battle_start() const;
  bool set_visible_units(bool in_is_visible, bool in_is_use_tween) const;
  // Every unit's x moves by dx.
  bool move_pos_x(float in_dx) const;
  // The container's reset_init; false without container.
  bool reset_init() const;
  // The count store emptied; false without it.
  bool reset_game_obj_make_count();
  // Called after every normal death; nothing is tied to a dead maker here (false).
  bool remove_ability(const ns_unit::unit* in_unit) const {
    (void)in_unit;
    return false;
  }
  const std::map<ns_unit::game_obj::game_obj_enum::index, int>* game_obj_make_count_dic() const {
    return game_obj_make_count_dic_.get();
  }

  // --- Lookups ---
  // Null for a negative id or without container.
  ns_unit::unit* get_unit_using_id(int in_id) const;
  // The first unit, walking the ids from the first (or from the last), of that kind (and of that
  // table row when in_unit_index is 0 or more) that can be hit, or any such unit with
  // in_is_force; null for NONE, no ids or none.
  ns_unit::unit* get_unit_using_type(unit_type in_unit_type, int in_unit_index, bool in_is_force,
                                     bool in_is_find_from_start) const;
  bool is_proper_unit(const ns_unit::unit* in_unit, unit_type in_unit_type, int in_unit_index, bool in_is_force) const;
  // The first living unit that is not a soldier; null when none.
  ns_unit::unit* get_alive_unit() const;
  // The side's present units in arrival order, without the excepted unit, without soldiers when
  // asked and without the dead unless asked (empty without container or ids).
  unit_list get_unit_list(const ns_unit::unit* in_except, bool in_is_find_dead_unit, bool in_is_soldier_except) const;
  unit_list get_unit_list_internal(const ns_unit::unit* in_except, bool in_is_find_dead_unit,
                                   const std::vector<int>* in_ids, bool in_is_soldier_except) const;
  // The present units of exactly that kind, living ones unless the dead are asked for.
  unit_list get_unit_list(unit_type in_unit_type, bool in_is_find_dead_unit) const;
  // The units an attack of the source may reach: present, not the source, not soldiers, alive,
  // hurt-enabled and not shielded, in id order. A side with a single id offers that unit as it
  // is; when none qualifies and an empty answer is not allowed, the unit of the first id is
  // offered all the same. A soldier is never offered (empty answer).
  unit_list get_attack_enable_unit_list(const ns_unit::unit* in_src, bool in_is_enable_empty) const;
  unit_list get_attack_enable_unit_list_internal(const ns_unit::unit* in_src, const std::vector<int>* in_ids,
                                                 bool in_is_enable_empty) const;
  // No unit is tied to a skill it carries: always empty.
  unit_list get_unit_list_using_skill_index(const std::vector<ns_skill::skill_enum::index>& in_skill_indices,
                                            bool in_is_except_dead) const {
    (void)in_skill_indices, (void)in_is_except_dead;
    return {};
  }
  unit_list get_unit_list_using_skill_index(ns_skill::skill_enum::index in_skill_index, bool in_is_except_dead) const {
    (void)in_skill_index, (void)in_is_except_dead;
    return {};
  }
  // A living hero is among the units.
  bool is_hero_exist() const;
  // The largest right edge (smallest left edge) of the units but the excepted one, the dead only
  // when asked; 0 when there is none.
  float get_unit_best_right(const ns_unit::unit* in_except, bool in_is_find_dead_unit) const;
  float get_unit_best_left(const ns_unit::unit* in_except, bool in_is_find_dead_unit) const;
  // Makes the side's hero DEVO during battle (a form change) through its hero list and the side's
  // maker, puts it at that place in front of the side (pulled out of the opposing hero's range in
  // PvP) and starts it; every older living hero of the side is then disposed of. None without
  // container, hero list, record or maker, or when what was made is not a hero.
  ns_unit::hero::hero* make_hero(float in_x, float in_y, float in_z, ns_unit::unit_enum::make_type in_make_type) const;

 protected:
  util_team_abstract() = default;

 private:
  // Runs the action on every present unit of a copy of the side's ids; false without ids.
  template <class Action>
  bool for_each_unit(Action&& in_action) const;

  std::unique_ptr<std::map<ns_unit::game_obj::game_obj_enum::index, int>> game_obj_make_count_dic_;
};

}  // namespace ns_team
