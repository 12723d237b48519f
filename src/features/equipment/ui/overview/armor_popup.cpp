/*
 * Holds the setup, parameter reading and teardown that the armour popups share. A popup passes in
 * its widgets, checks them under its own tag and calls read_info before it uses equipment_data_.
 */
#include "src/features/equipment/ui/overview/armor_popup.h"

#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment::overview {

void armor_popup::set_armor_widgets(engine::ui::text* in_name, engine::ui::text* in_ability_have,
                                    engine::ui::text* in_help, engine::game_object* in_transform_unit) {
  txt_name_ = in_name;
  txt_ability_have_ = in_ability_have;
  txt_help_ = in_help;
  transform_unit_ = in_transform_unit;
}

void armor_popup::check_armor_widgets(const char* in_tag) const {
  const util_mgr& u = util_mgr::instance();
  u.check_null(in_tag, txt_name_.get(), "txt_name");
  u.check_null(in_tag, txt_ability_have_.get(), "txt_ability_have");
  u.check_null(in_tag, txt_help_.get(), "txt_help");
  u.check_null(in_tag, transform_unit_.get(), "transform_unit");
}

bool armor_popup::read_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() <= 2) return false;
  const util_mgr& u = util_mgr::instance();
  // Scene and set are stored before the row is looked up, so they hold the new values even when
  // the result is false.
  scene_index_ = u.unpack<scene_index>(in_obj_list, 1, scene_index::NONE);
  set_index_ = u.unpack<int>(in_obj_list, 2, -1);
  equipment_data_ = equipment_mgr::instance().get_data(u.unpack<int>(in_obj_list, 0, -1));
  return equipment_data_ != nullptr;
}

void armor_popup::dispose() {
  // The figure is disposed of before the base popup tears itself down.
  unit_.dispose();
  popup::dispose();
}

}  // namespace ns_equipment::overview
