/*
 * Keeps a unit's health bar through a weak handle and its buff icons through an owned list, and
 * passes calls on to whichever exists. The handle is resolved anew in each bar call, so a bar
 * destroyed elsewhere gives false; without a list the buff calls give false or null.
 */
#include "src/model/battle/unit/ui_scene.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/model/battle/objects/buff/buff_shield.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

// Disposes of the list alone; the bar's scene object is destroyed by dispose_hp_gauge, so dispose
// has to run first where the bar should go too.
ui_scene::~ui_scene() { dispose_buff_list(); }

void ui_scene::init_buff_list() {
  dispose_buff_list();
  buff_list_ = std::make_unique<ns_buff::buff_list>();
}

bool ui_scene::init_hp_gauge(unit_enum::hp_gauge_type in_type, hp_gauge* in_hp_gauge) {
  if (!in_hp_gauge) return false;
  hp_gauge_ = in_hp_gauge;
  in_hp_gauge->set_type(in_type);
  return true;
}

bool ui_scene::refresh_hp_gauge(const lib_infinity_number::infinity_number* in_hp,
                                const lib_infinity_number::infinity_number* in_max_hp) {
  hp_gauge* gauge = hp_gauge_.get();
  return gauge && gauge->set_ratio(in_hp, in_max_hp);
}

bool ui_scene::set_hp_gauge_visible(bool in_is_visible) {
  hp_gauge* gauge = hp_gauge_.get();
  return gauge && util_mgr::instance().set_visible_obj(&gauge->game_obj(), in_is_visible);
}

bool ui_scene::set_hp_gauge_pos(engine::vec2 in_pos) {
  hp_gauge* gauge = hp_gauge_.get();
  engine::ui::rect_transform* layout = gauge ? gauge->game_obj().get_component<engine::ui::rect_transform>() : nullptr;
  if (!layout) return false;
  layout->set_anchored_position(in_pos);
  return true;
}

bool ui_scene::dispose_hp_gauge() {
  hp_gauge* gauge = hp_gauge_.get();
  // The handle is dropped before the object is destroyed, so a repeated call finds no bar and
  // returns false.
  hp_gauge_.reset();
  if (!gauge) return false;
  gauge->game_obj().destroy();
  return true;
}

ns_buff::buff_abstract* ui_scene::buff_get(ns_buff::buff_enum::index in_buff_index) const {
  return buff_list_ ? buff_list_->get_buff(in_buff_index) : nullptr;
}

bool ui_scene::buff_show(ns_buff::buff_enum::index in_buff_index, unit* in_unit, float in_ratio) {
  return buff_list_ && buff_list_->show_buff(in_buff_index, in_unit, in_ratio);
}

bool ui_scene::buff_hide(ns_buff::buff_enum::index in_buff_index) {
  return buff_list_ && buff_list_->hide_buff(in_buff_index);
}

ns_buff::buff_shield* ui_scene::buff_get_shield() const {
  // A cast of null gives null, so a missing icon and an icon of another type look the same to the
  // caller.
  return dynamic_cast<ns_buff::buff_shield*>(buff_get(ns_buff::buff_enum::index::SHIELD));
}

bool ui_scene::buff_shield_hurt() {
  ns_buff::buff_shield* shield = buff_get_shield();
  return shield && shield->hurt_ani();
}

bool ui_scene::dispose_buff_list() {
  if (!buff_list_) return false;
  buff_list_->dispose();
  buff_list_.reset();
  return true;
}

}  // namespace ns_unit
