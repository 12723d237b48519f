// ns_team::util_pos_dungeon_line: the dungeons' way of lining enemies up: a unit made without a
// start x joins the right end of the enemy line, its left edge a gap beyond the rightmost right
// edge of the other enemies (calc_new_pos_x), on the middle line. The dwarf, flame and gate
// dungeons differ in the gap, in whether the dead count for the line's end and in whether each
// placed enemy stands 0.01 deeper than the one before (from 0, up to 100; never reset) or at
// depth 0. Owned by the enemy's query object; lives for the process.
#pragma once

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {

class util_pos_dungeon_line {
 public:
  virtual ~util_pos_dungeon_line() = default;

  // x 0 or less: the line's end; false for none.
  bool refresh_pos(ns_unit::unit* in_unit, float in_x);
  // The rightmost right edge of the other enemies (0 when there is none).
  float get_last_unit_right(const ns_unit::unit* in_unit) const;
  // The start plus the unit's left extent and the dungeon's gap (the start itself for none).
  float calc_new_pos_x(float in_start_x, const ns_unit::unit* in_unit) const;
  // The depth the next enemy gets.
  float pos_z() const { return pos_z_; }

 protected:
  util_pos_dungeon_line() = default;

 private:
  virtual bool is_find_dead_unit() const = 0;
  virtual float gap(const ns_unit::unit& in_unit) const = 0;
  virtual bool is_use_depth() const = 0;

  float pos_z_ = 0.0f;
};

}  // namespace ns_team
