// ns_pic::pic_armor: an armour shown on the hero's figure, with its level, the "equipped" mark,
// the owned layer, and for armour not yet owned the hint of the chapter that rewards it. A
// set_info that arrives before the picture is set up is kept and drawn then.
#pragma once

#include <memory>

#include "src/services/app/ui/pic/pic_hero_figure_base.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_pic {

class pic_armor : public pic_hero_figure_base<pic_armor, ns_equipment::equipment_data> {
 public:
  static constexpr const char* TAG = "ns_pic.pic_armor";
  static constexpr float FIGURE_SCALE = 0.6f;

  bool set_info(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info(int in_equipment_index, team_type in_team, scene_index in_scene_index, int in_set_index);

  bool set_lv(int in_lv);
  // The chapter hint; hidden for armour no chapter rewards.
  bool set_help(int in_equipment_index);
  bool set_unit(int in_equipment_index, bool in_is_have);
  bool set_unit_color(bool in_is_have);

  void set_is_have_check(bool in_value) { is_have_check_ = in_value; }

 private:
  bool is_have_check_ = true;
};

}  // namespace ns_pic
