/*
 * Ties the skill grid to its filter tabs and to the skill and deployment events. Selecting the
 * part stores the scene and set, puts the filter back to ALL and builds the rows; later events
 * rebuild or redraw from those stored values. The chosen filter lives in part_base_, and the list
 * is told of it again after each rebuild.
 */
#include "src/features/hero/ui/skill/part_skill.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_hero::manage::skill {

void part_skill::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  // Made before the tab object is looked up, so part_base_ exists even when there are no tabs to
  // add.
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* tab = u.find_game_obj(&transform(), "tab");
  if (!tab) return;  // unfiltered
  static constexpr struct {
    type t;
    const char* obj;
    const char* label;
  } rows[] = {{type::ALL, "item_all", "ALL"},
              {type::ACTIVE, "item_active", "ACTIVE"},
              {type::PASSIVE, "item_passive", "PASSIVE"},
              {type::BERSERKER, "item_berserker", "BERSERKER"}};
  for (const auto& row : rows) {
    const type t = row.t;
    part_base_->add_owner_tab(this, t, &tab->transform(), row.obj, lang_mgr::instance().get_text(row.label));
  }
}

bool part_skill::add_event() {
  if (!part_abstract::add_event()) return false;
  auto& deploy = ns_skill_equip::skill_equip_mgr::instance();
  deploy.event_refresh.add(this, &part_skill::onSkillEquipRefresh);
  deploy.event_deploy_slot_select.add(this, &part_skill::onDeploySlotSelect);
  ns_skill_hero::skill_hero_mgr::instance().event_refresh.add(this, &part_skill::onSkillHeroRefresh);
  return true;
}

bool part_skill::remove_event() {
  if (!part_abstract::remove_event()) return false;
  auto& deploy = ns_skill_equip::skill_equip_mgr::instance();
  deploy.event_refresh.remove(this, &part_skill::onSkillEquipRefresh);
  deploy.event_deploy_slot_select.remove(this, &part_skill::onDeploySlotSelect);
  ns_skill_hero::skill_hero_mgr::instance().event_refresh.remove(this, &part_skill::onSkillHeroRefresh);
  return true;
}

// The tabs go before the base part is disposed. From then on current_type answers ALL and the
// other methods skip the null part_base_.
void part_skill::dispose() {
  if (part_base_) {
    part_base_->dispose();
    part_base_.reset();
  }
  part_abstract::dispose();
}

part_skill::type part_skill::current_type() const { return part_base_ ? part_base_->current_type() : type::ALL; }

bool part_skill::refresh(const obj_list& in_obj_list) {
  // Both entries are needed: the scene at position 0 and the set at position 1.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& u = util_mgr::instance();
  scene_index_ = u.unpack<ns_scene::scene_enum::index>(in_obj_list, 0, ns_scene::scene_enum::index::NONE);
  set_index_ = u.unpack<int>(in_obj_list, 1, -1);
  // Has to come before make_list, which ends by applying whatever filter is current; otherwise the
  // new rows would take the filter of the previous selection.
  if (part_base_) part_base_->set_type(type::ALL, false);
  make_list();
  is_first_refresh_ = false;
  did_refresh_ = true;
  return true;
}

// The rebuilt rows start at ALL, so the filter is applied again: with PASSIVE chosen, a skill
// change rebuilds the rows and they stay filtered by PASSIVE. False also when the build leaves no
// rows.
bool part_skill::make_list() {
  if (!list_ || !list_->make_items(scene_index_, set_index_)) return false;
  return set_list_visible_type();
}

bool part_skill::set_list_visible_type() { return list_ ? list_->set_visible_type(current_type()) : false; }

void part_skill::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The tab is switched first because set_list_visible_type reads the type back from part_base_.
  if (part_base_) part_base_->set_type(in_type, false);
  set_list_visible_type();
}

// Skipped while hidden; the next refresh rebuilds the rows anyway.
void part_skill::onSkillEquipRefresh(ns_scene::scene_enum::index, int, int) {
  if (is_shown()) make_list();
}

void part_skill::onDeploySlotSelect() {
  // A redraw is enough here: the rows keep the same data, and each cell works out its arrow again
  // from the deployment mode.
  if (is_shown() && list_) list_->refresh(nullptr);
}

void part_skill::onSkillHeroRefresh(ns_skill_hero::skill_hero_enum::index) {
  if (is_shown()) make_list();
}

}  // namespace ns_hero::manage::skill
