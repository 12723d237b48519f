/*
 * Draws one equipment set as a row of pictures and reopens that set for editing on a tap. set_info
 * stores the team, scene and set, and refresh, onClick and onRefresh all work from those three
 * values. Redraws come from set_info or from the refresh event of skill_equip_mgr, which awake
 * subscribes to through add_event. Pictures must be supplied by set_items before the first
 * set_info, or there is nothing to draw on.
 */
#include "src/features/skill_equip/ui/skill_equip_list.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"

namespace ns_skill_equip {

bool skill_equip_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  skill_equip_mgr::instance().event_refresh.add(this, &skill_equip_list::onRefresh);
  return true;
}

bool skill_equip_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  skill_equip_mgr::instance().event_refresh.remove(this, &skill_equip_list::onRefresh);
  return true;
}

void skill_equip_list::set_items(const std::vector<ns_pic::pic_skill*>& in_items) {
  items_.clear();
  for (ns_pic::pic_skill* item : in_items) items_.emplace_back(item);
}

bool skill_equip_list::set_info(team_type in_team, scene_index in_scene_index, int in_set_index) {
  team_ = in_team;
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  return refresh();
}

ns_pic::pic_skill* skill_equip_list::get_item(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_index)].get();
}

bool skill_equip_list::refresh() {
  const skill_equip_info_mgr* store = skill_equip_info_mgr::get_info_mgr(team_);
  const skill_equip_info* set = store ? store->get_equip_info(scene_index_, set_index_) : nullptr;
  // Leaves the pictures as they were when there is no set or it has no slots.
  if (!set || set->index_list().empty()) return false;
  const int count = static_cast<int>(set->index_list().size());
  for (int slot : set->index_list()) {
    if (slot < 0) continue;
    // Mirrors the order: in a set of three slots, slot 0 goes to picture 2, slot 1 to picture 1
    // and slot 2 to picture 0.
    ns_pic::pic_skill* pic = get_item(count - 1 - slot);
    if (!pic) break;
    pic->set_info(set->get_skill_hero_index(slot), team_, scene_index_, set_index_);
  }
  return true;
}

void skill_equip_list::onClick() {
  // A tap during scrolling is dropped before the sound, as is any tap on a strip that is not the
  // player's.
  if (team_ != team_type::MY_TEAM || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::hero::hero_mgr::instance().show_manage(ns_popup::popup_enum::layer::POPUP, scene_index_, set_index_,
                                                  HERO_MANAGE_SKILL_TAB);
}

void skill_equip_list::onRefresh(scene_index in_scene_index, int in_set_index, int) {
  if (team_ != team_type::MY_TEAM) return;
  // Scene NONE passes whatever set index comes with it; otherwise both scene and set must equal
  // the strip's own.
  if (in_scene_index != scene_index::NONE && (in_scene_index != scene_index_ || in_set_index != set_index_)) return;
  refresh();
}

}  // namespace ns_skill_equip
