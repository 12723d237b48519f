// ns_pic::pic_berserker: a berserker form shown on the hero's figure (always in full colour), with
// its level, the owned layer and the "equipped" mark, read for a given team. A set_info that
// arrives before the picture is set up is kept and drawn then.
#pragma once

#include <cstdint>
#include <memory>

#include "src/services/app/ui/pic/pic_hero_figure_base.h"
#include "src/features/berserker/berserker_data.h"

namespace ns_pic {

class pic_berserker : public pic_hero_figure_base<pic_berserker, ns_berserker::berserker_data> {
 public:
  static constexpr const char* TAG = "ns_pic.pic_berserker";
  static constexpr float FIGURE_SCALE = 0.7f;
  using berserker_index = ns_berserker::berserker_enum::index;

  // False (nothing drawn) for a missing row.
  bool set_info(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index);
  bool set_info(berserker_index in_index, team_type in_team, scene_index in_scene_index, int in_set_index);

  bool set_lv(std::int64_t in_lv);
  bool set_help(int in_index) {
    (void)in_index;
    return true;
  }
  bool set_unit(berserker_index in_index, bool in_is_have);
  bool set_unit_color(bool in_is_have);
};

}  // namespace ns_pic
