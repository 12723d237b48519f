/*
 * Draws one berserker form for a team, scene and set. The index overload finds the row; the row
 * overload keeps the request through reserve or draws it. The team's record supplies the level and
 * switches the owned layer, while the figure is asked for with or without a record.
 */
#include "src/services/app/ui/pic/pic_berserker.h"

#include "src/services/app/ui/pic/pic_draw.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"

namespace ns_pic {

bool pic_berserker::set_info(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index) {
  // Unlike in pic_armor, a missing row doesn't reset, so the earlier drawing stays.
  if (!in_row) return false;
  if (reserve(in_row, in_team, in_scene_index, in_set_index)) return true;
  const berserker_index index = in_row->index;
  const auto record = ns_berserker::berserker_info_mgr::get_item(in_team, index);
  // Without a record, -1 hides the level label.
  set_lv(record ? record->lv() : -1);
  util_mgr::instance().set_visible_obj(txt_help_.get(), false);
  set_visible_layer(record != nullptr);
  set_visible_equip(
      ns_berserker_equip::berserker_equip_info_mgr::is_equipped(in_team, in_scene_index, in_set_index, index));
  set_unit(index, record != nullptr);
  return true;
}

bool pic_berserker::set_info(berserker_index in_index, team_type in_team, scene_index in_scene_index,
                             int in_set_index) {
  return set_info(ns_berserker::berserker_mgr::instance().get_data(in_index), in_team, in_scene_index, in_set_index);
}

bool pic_berserker::set_lv(std::int64_t in_lv) {
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv, [&] { return ns_unit::unit_mgr::instance().str_lv(in_lv); });
}

bool pic_berserker::set_unit(berserker_index in_index, bool in_is_have) {
  if (!transform_unit_) return false;
  // The form goes in with NONE as its armour; if no figure results, no colour is set.
  if (!unit_.ensure_hero(static_cast<int>(in_index), transform_unit_.get(), FIGURE_SCALE, NONE, in_index)) {
    return false;
  }
  return set_unit_color(in_is_have);
}

bool pic_berserker::set_unit_color(bool in_is_have) {
  (void)in_is_have;
  // Ownership is ignored here, so a form not owned differs by its layer and level only.
  ns_unit::unit_ui* figure = unit_.get();
  if (!figure) return false;
  figure->set_color(engine::color(1, 1, 1, 1));
  return true;
}

}  // namespace ns_pic
