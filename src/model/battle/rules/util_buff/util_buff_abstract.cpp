/*
 * Keeps one flag per scene that tells check_refresh whether a feature's team-wide buffs were
 * already built there.
 */
#include "src/model/battle/rules/util_buff/util_buff_abstract.h"

namespace lib_util_buff {

void util_buff_abstract::init() { refresh_items_ = std::make_unique<table>(ns_scene::scene_index_comparer{}); }

bool util_buff_abstract::did_refresh(scene_index in_scene_index) const {
  return refresh_items_ && refresh_items_->get_item(in_scene_index);
}

bool util_buff_abstract::set_refresh(scene_index in_scene_index) {
  if (in_scene_index == scene_index::NONE || !refresh_items_) return false;
  return refresh_items_->add(in_scene_index, true);
}

bool util_buff_abstract::check_refresh(scene_index in_scene_index, bool in_is_force) {
  // Force skips the lookup but still marks the scene below, so the next unforced request for it
  // answers false.
  if (!in_is_force && did_refresh(in_scene_index)) return false;
  set_refresh(in_scene_index);
  return true;
}

}  // namespace lib_util_buff
