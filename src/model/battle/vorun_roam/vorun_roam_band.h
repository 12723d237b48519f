// ns_vorun_roam::vorun_roam_band: a roaming vorun that paces within a band measured from the
// camera's left edge (border_left = camera left + offset left, border_right = camera left +
// offset right): walking left it turns once its left edge reaches the left border, walking right
// once its left edge reaches the right border, so it stays at one place on screen. It is placed
// at the band's left end walking right. A species that never turns says so.
#pragma once

#include "src/model/battle/vorun_roam/vorun_roam.h"

namespace ns_vorun_roam {

class vorun_roam_band : public vorun_roam {
 public:
  static constexpr const char* TAG = "ns_vorun_roam.vorun_roam_band";

  bool init() override;
  bool reset_pos(float in_left, float in_right) override;
  bool check_border() override;
  float border_left() const override;
  float border_right() const override;

  float border_offset_left() const { return border_offset_left_; }
  float border_offset_right() const { return border_offset_right_; }

 protected:
  vorun_roam_band(float in_border_offset_left, float in_border_offset_right, bool in_does_turn,
                  const char* in_first_ani, bool in_is_first_ani_loop = true)
      : border_offset_left_(in_border_offset_left),
        border_offset_right_(in_border_offset_right),
        does_turn_(in_does_turn),
        first_ani_(in_first_ani),
        is_first_ani_loop_(in_is_first_ani_loop) {}

 private:
  float border_offset_left_;
  float border_offset_right_;
  bool does_turn_;
  const char* first_ani_;
  bool is_first_ani_loop_;
};

}  // namespace ns_vorun_roam
