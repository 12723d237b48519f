/*
 * Draws one armour for a team, scene and set. The index overload looks up the row and passes it to
 * the row overload, which either keeps the request through reserve or draws it at once. Whether
 * the team has a record of the armour decides between the level, layer and equipped mark on one
 * side and the chapter hint on the other; the figure is asked for in both cases.
 */
#include "src/services/app/ui/pic/pic_armor.h"

#include "src/services/app/ui/pic/pic_draw.h"
#include "src/services/game/converter_armor_chapter_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

namespace ns_pic {

bool pic_armor::set_info(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index) {
  if (!in_row) {
    reset();
    return false;
  }
  // True here means the request was kept for later, so the caller can't take it as drawn.
  if (reserve(in_row, in_team, in_scene_index, in_set_index)) return true;
  const int index = in_row->index;
  const auto record = ns_equipment::equipment_info_mgr::get_info(in_team, index);
  const util_mgr& u = util_mgr::instance();
  if (record) {
    set_lv(record->lv());
    u.set_visible_obj(txt_help_.get(), false);
    set_visible_layer(true);
    set_visible_equip(
        ns_equipment_equip::equipment_equip_info_mgr::is_equipped(in_team, in_scene_index, in_set_index, index));
  } else {
    set_help(index);
    // A level below 0 hides the label.
    set_lv(-1);
    set_visible_equip(false);
    set_visible_layer(false);
  }
  set_unit(index, record != nullptr);
  return true;
}

bool pic_armor::set_info(int in_equipment_index, team_type in_team, scene_index in_scene_index, int in_set_index) {
  return set_info(ns_equipment::equipment_mgr::instance().get_data(in_equipment_index), in_team, in_scene_index,
                  in_set_index);
}

bool pic_armor::set_lv(int in_lv) {
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv,
                               [&] { return ns_equipment::equipment_mgr::instance().str_reinforcement_lv(in_lv); });
}

bool pic_armor::set_help(int in_equipment_index) {
  if (!txt_help_) return false;
  const util_mgr& u = util_mgr::instance();
  const int chapter = converter_armor_chapter_mgr::instance().get_chapter(in_equipment_index);
  if (chapter < 1) return u.set_visible_obj(txt_help_.get(), false);
  // Chapter 3 puts "3" into placeholder 0 of the hint.
  const std::string text =
      lang_mgr::fill_placeholder(lang_mgr::instance().get_text("ARMOR_REWARD_HELP"), 0, u.str_num(chapter));
  return pic_draw::show_text(txt_help_.get(), text);
}

bool pic_armor::set_unit(int in_equipment_index, bool in_is_have) {
  if (!transform_unit_) return false;
  if (!unit_.ensure_hero(in_equipment_index, transform_unit_.get(), FIGURE_SCALE, in_equipment_index,
                         ns_berserker::berserker_enum::index::NONE)) {
    return false;
  }
  return set_unit_color(in_is_have);
}

bool pic_armor::set_unit_color(bool in_is_have) {
  ns_unit::unit_ui* figure = unit_.get();
  if (!figure) return false;
  const bool dark = !in_is_have && is_have_check_;
  // White is set as well as black, so a figure darkened for unowned armour turns back once it is
  // owned. With is_have_check_ off it is never darkened.
  figure->set_color(dark ? engine::color(0, 0, 0, 1) : engine::color(1, 1, 1, 1));
  return true;
}

}  // namespace ns_pic
