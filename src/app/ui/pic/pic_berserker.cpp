/*
 * Draws one berserker's level, equip mark and figure from its data row and the team's record of
 * it. Both set_info overloads end in the row version, where having a record counts as owning the
 * berserker.
 */
#include "src/app/ui/pic/pic_berserker.h"

#include "src/app/ui/pic/pic_draw.h"
#include "src/core/util_mgr.h"

namespace ns_pic {

bool pic_berserker::set_info(const std::optional<berserker_row>& in_row, int in_team, int in_scene_index,
                             int in_set_index) {
  if (!in_row) return false;
  // When reserve returns true, the call ends here and the steps below do not run.
  if (reserve(in_row, in_team, in_scene_index, in_set_index)) return true;
  const int index = in_row->index;
  const std::optional<berserker_record> record = pic_services::berserker_item(in_team, index);
  const bool owned = record.has_value();
  // Without a record there is no level to read, so -1 is passed instead.
  set_lv(owned ? record->lv : -1);
  util_mgr::instance().set_visible_obj(txt_help_.get(), false);
  set_visible_layer(owned);
  set_visible_equip(pic_services::berserker_is_equipped(in_team, in_scene_index, in_set_index, index));
  set_unit(index, owned);
  return true;
}

bool pic_berserker::set_info(int in_berserker_index, int in_team, int in_scene_index, int in_set_index) {
  return set_info(pic_services::berserker_data(in_berserker_index), in_team, in_scene_index, in_set_index);
}

bool pic_berserker::set_lv(std::int64_t in_lv) {
  // The text is passed as a callable, so str_lv runs only if set_lv_text calls it.
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv, [&] { return pic_services::str_lv(in_lv); });
}

bool pic_berserker::set_unit(int in_berserker_index, bool in_is_have) {
  if (!transform_unit_) return false;
  if (!unit_.ensure_hero(in_berserker_index, transform_unit_.get(), FIGURE_SCALE, NONE, in_berserker_index)) {
    return false;
  }
  // Colour comes last because it needs the figure that ensure_hero provides.
  return set_unit_color(in_is_have);
}

bool pic_berserker::set_unit_color(bool in_is_have) {
  (void)in_is_have;
  unit_figure* figure = unit_.get();
  if (!figure) return false;
  figure->set_color(engine::color(1, 1, 1, 1));
  return true;
}

}  // namespace ns_pic
