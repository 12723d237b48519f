/*
 * Passes the scene and set to the slot list, then redraws explicitly, because slots already made
 * only store the new values.
 */
#include "src/features/hero/ui/overview/skill_overview.h"

namespace ns_hero::manage::overview {

bool skill_overview::set_equip_list(scene_index_t in_scene_index, int in_set_index) {
  if (!equip_list_) return false;
  equip_list_->set_default_info(in_scene_index, in_set_index);
  if (equip_list_->items().empty()) return false;
  equip_list_->refresh_items();
  return true;
}

}  // namespace ns_hero::manage::overview
