/*
 * Owns a unit's buff icon list and forwards requests to it; once the list is disposed, lookups
 * give null and actions false until init_buff_list makes another.
 */
#include "src/battle/unit/ui_scene.h"

#include "src/battle/objects/buff/buff_shield.h"

namespace ns_unit {

ui_scene::~ui_scene() { dispose_buff_list(); }

void ui_scene::init_buff_list() {
  dispose_buff_list();
  buff_list_ = std::make_unique<ns_buff::buff_list>();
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
  // The cast gives null both for a missing icon and for one of another class.
  return dynamic_cast<ns_buff::buff_shield*>(buff_get(ns_buff::buff_enum::index::SHIELD));
}

bool ui_scene::buff_shield_hurt() {
  ns_buff::buff_shield* shield = buff_get_shield();
  return shield && shield->hurt_ani();
}

// Safe to repeat: a second call finds no list and returns false, so dispose followed by the
// destructor releases it once.
bool ui_scene::dispose_buff_list() {
  if (!buff_list_) return false;
  buff_list_->dispose();
  buff_list_.reset();
  return true;
}

}  // namespace ns_unit
