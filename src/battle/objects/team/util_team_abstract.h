// ns_team::util_team_abstract: the query object of one battle side, shared process-wide. It holds
// no container: every call looks its side's container up through the battle manager, so outside a
// battle scene (and for the other side outside the raid) every query finds none and answers
// null, false or NONE. This form answers the lookups by id and by kind, the lists of units a
// skill may reach and the all-idle and all-walk requests; the side's other queries, group
// actions and placement join it with the battle teams. Main thread only.
#pragma once

#include <vector>

#include "src/battle/unit/unit_enum.h"
#include "src/core/game/team_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {

class team_abstract;

class util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_team_abstract";
  using team_type = team_enum::team_type;

  virtual ~util_team_abstract() = default;

  // The side's container now; null outside battle scenes.
  virtual team_abstract* team() const = 0;
  // The container's side; NONE without container.
  team_type get_team_type() const;

  // Null for a negative id or without container.
  ns_unit::unit* get_unit_using_id(int in_id) const;
  // The first unit, walking the ids from the first (or from the last), of that kind (and of that
  // table row when in_unit_index is 0 or more) that can be hit, or any such unit with
  // in_is_force; null for NONE, no ids or none.
  ns_unit::unit* get_unit_using_type(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
                                     bool in_is_force, bool in_is_find_from_start) const;
  bool is_proper_unit(const ns_unit::unit* in_unit, ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
                      bool in_is_force) const;

  // The side's units in arrival order that an attack may reach: present, not the source, not
  // soldiers, alive, hurt-enabled and not shielded. When none qualifies the answer is empty (the
  // side has no fallback choice of its own).
  std::vector<ns_unit::unit*> get_attack_enable_unit_list(const ns_unit::unit* in_src, bool in_is_enable_empty) const;
  // The side's present units in arrival order, without the excepted unit, without soldiers when
  // asked and without the dead unless asked.
  std::vector<ns_unit::unit*> get_unit_list(const ns_unit::unit* in_except, bool in_is_find_dead_unit,
                                            bool in_is_soldier_except) const;

  // Every unit of the side into IDLE, or into MOVE (MOVE_FORCE when forced); true when the side
  // had ids.
  bool set_state_idle() const;
  bool set_state_move(bool in_is_force) const;
  // Makes the side's hero again at that place (a form change in battle); none without container
  // or hero list. No side has a hero list yet, so no hero is made.
  ns_unit::unit* make_hero(float in_x, float in_y, float in_z, ns_unit::unit_enum::make_type in_make_type) const;

 protected:
  util_team_abstract() = default;
};

}  // namespace ns_team
