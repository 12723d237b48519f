// ns_unit::util_cooltime: turns a unit's skill slots into cooldowns: starts a slot's cooldown
// with its length (reduced by the unit's abilities) and the events its skill button needs,
// restarts it as a retry wait, and tells whether a slot is ready. One per unit, made at its
// first init; stateless besides that.
#pragma once

namespace ns_unit {

class unit;

class util_cooltime {
 public:
  static constexpr const char* TAG = "ns_unit.util_cooltime";

  // Starts (or restarts) the slot's cooldown: in_cooltime seconds, or the slot's own length when
  // that is below 1; its id, or -1 for no unit, a unit of the raid's third side, no record, no
  // skill data, a length below 1 or a slot without cooldown kind.
  int add_skill_cooltime(unit* in_unit, int in_slot, float in_cooltime) const;
  // The slot's cooldown again as a wait before the next try: a wait of 1 s or more as it is, a
  // shorter one as the full cooldown; an enemy outside PvP and a multi skill always wait the full
  // cooldown. False for a negative slot, no unit, record or skill data, or a used-up skill.
  bool add_skill_waiting_cooltime(unit* in_unit, int in_slot, float in_time) const;
  // add_skill_cooltime with the slot's own length for every slot; true when there was one.
  bool add_skill_cooltime_all(unit* in_unit) const;
  // The slot's length after ability reductions; -1 without skill data or for no length.
  float get_skill_cooltime(const unit* in_unit, int in_slot) const;
  // Removes the slot's cooldowns; false without unit, cooldown kind or brain.
  bool remove_skill_cooltime(unit* in_unit, int in_slot) const;
  // No cooldown of the slot runs; false for no unit or a slot without cooldown kind.
  bool is_skill_cooltime_ok(const unit* in_unit, int in_slot) const;
};

}  // namespace ns_unit
