// ns_pic::pic_berserker: a berserker form shown on the hero's figure (always in full colour), with
// its level, the owned layer and the "equipped" mark, read for a given team. A set_info that
// arrives before the picture is set up is kept and drawn then.
#pragma once

#include <cstdint>
#include <optional>

#include "src/app/ui/pic/pic_hero_figure_base.h"
#include "src/app/ui/pic/pic_services.h"

namespace ns_pic {

class pic_berserker : public pic_hero_figure_base<pic_berserker, berserker_row> {
 public:
  static constexpr const char* TAG = "ns_pic.pic_berserker";
  static constexpr float FIGURE_SCALE = 0.7f;

  // False (nothing drawn) for a missing row.
  bool set_info(const std::optional<berserker_row>& in_row, int in_team, int in_scene_index, int in_set_index);
  bool set_info(int in_berserker_index, int in_team, int in_scene_index, int in_set_index);

  bool set_lv(std::int64_t in_lv);
  bool set_help(int in_index) {
    (void)in_index;
    return true;
  }
  bool set_unit(int in_berserker_index, bool in_is_have);
  bool set_unit_color(bool in_is_have);
};

}  // namespace ns_pic
