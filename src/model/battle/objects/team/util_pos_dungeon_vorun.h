// ns_team::util_pos_dungeon_vorun: where the vorun of the vorun dungeon stands: on the bottom line
// at the camera's right edge, or 10 beyond the enemy placed before it (past its own half width)
// when one was placed and this is not the battle's first placement. Remembers the x it placed
// last (-1: none yet). Owned by the enemy's query object; lives for the process.
#pragma once

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_team {

class util_pos_dungeon_vorun {
 public:
  static constexpr const char* TAG = "ns_team.util_pos_dungeon_vorun";

  virtual ~util_pos_dungeon_vorun() = default;

  // False for none, or without camera when the camera edge is needed.
  bool refresh_pos(ns_unit::unit* in_unit, bool in_is_first) { return place(in_unit, in_is_first, prev_unit_pos_x_); }
  bool need_reset_pos(bool in_is_first) const { return in_is_first || prev_unit_pos_x_ < 0.0f; }
  // The remembered x becomes the camera's right edge (0 without camera); true.
  bool reset_prev_unit_pos_using_camera();
  float prev_unit_pos_x() const { return prev_unit_pos_x_; }

  // The bottom-line rule over a remembered x (the main stage's enemies place a vorun so too).
  static bool place(ns_unit::unit* in_unit, bool in_is_first, float& in_out_prev_x);
  // The camera's right edge, 0 without camera.
  static float camera_right();

 private:
  float prev_unit_pos_x_ = -1.0f;
};

}  // namespace ns_team
