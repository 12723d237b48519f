// ns_team::util_pos_normal_enemy: where the main stage's (and the raid's) enemies stand: the first
// of a battle at 70 % of the screen's width on the middle line, each next one to the right of the
// one placed before it (its half width plus 6 beyond, 15 for a boss); a vorun by the vorun rule
// on the bottom line. Remembers the x it placed last (-1: none yet) from wave to wave; the
// floating-origin shift and the end of a chapter change set it to the camera's right edge.
// Owned by the enemy's query object; lives for the process.
#pragma once

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {

class util_pos_normal_enemy {
 public:
  static constexpr const char* TAG = "ns_team.util_pos_normal_enemy";

  // False for none, or without camera when the camera is needed.
  bool refresh_pos(ns_unit::unit* in_unit, bool in_is_first);
  bool set_pos_vorun(ns_unit::unit* in_unit, bool in_is_first);
  bool need_reset_pos(bool in_is_first) const { return in_is_first || prev_unit_pos_x_ < 0.0f; }
  // The remembered x becomes the camera's right edge (0 without camera); true.
  bool reset_prev_unit_pos_using_camera();
  float prev_unit_pos_x() const { return prev_unit_pos_x_; }

 private:
  float prev_unit_pos_x_ = -1.0f;
};

}  // namespace ns_team
