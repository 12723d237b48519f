/*
 * Draws one slot and turns taps on it into deployment steps. The scene, set and slot together
 * select the skill, so set_info and set_default_info come before refresh. Nothing about the
 * deployment is stored here: the mode is read from the shared skill_equip_mgr at each refresh and
 * tap.
 */
#include "src/features/hero/ui/overview/skill_equip_item.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_hero::manage::overview {

bool skill_equip_item::set_info(int in_slot) {
  // A rejected slot leaves the earlier one in place.
  if (in_slot < 0) return false;
  slot_ = in_slot;
  return true;
}

skill_equip_item::skill_index skill_equip_item::current_skill_hero_index() const {
  return ns_skill_equip::skill_equip_info_mgr_my::instance().get_skill_hero_index(scene_index_, set_index_, slot_);
}

bool skill_equip_item::refresh() {
  set_pic(current_skill_hero_index());
  set_visible_arrow(ns_skill_equip::skill_equip_mgr::instance().is_deploy_skill_mode());
  return true;
}

bool skill_equip_item::set_pic(skill_index in_index) {
  if (!pic_) return false;
  if (in_index == skill_index::NONE) return pic_->reset();
  return pic_->set_info(in_index, ns_team::team_enum::team_type::MY_TEAM, scene_index_, set_index_);
}

void skill_equip_item::set_visible_arrow(bool in_value) {
  if (img_arrow_) img_arrow_->game_obj().set_active(in_value);
}

// The order of the checks matters: a waiting skill replaces whatever the slot holds, and the brief
// opens only when no deployment is under way.
void skill_equip_item::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  auto& deploy = ns_skill_equip::skill_equip_mgr::instance();
  if (deploy.is_deploy_skill_mode()) {
    // The waiting skill is read and placed before reset_deploy ends the deployment.
    deploy.equip_set(scene_index_, set_index_, slot_, deploy.deploy_skill_hero_index(), true, true);
    deploy.reset_deploy();
    return;
  }
  if (deploy.is_deploy_slot_mode()) {
    deploy.reset_deploy();
    return;
  }
  const skill_index current = current_skill_hero_index();
  if (current != skill_index::NONE) {
    ns_skill_hero::skill_hero_mgr::instance().dispatch_brief_show(current);
  } else {
    deploy.set_deploy_slot_info(slot_);
  }
}

}  // namespace ns_hero::manage::overview
