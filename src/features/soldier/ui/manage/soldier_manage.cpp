/*
 * Opens the manage popup on one party and routes its tab to the page behind it. init builds the
 * tab and page table, which set_part needs; set_info then settles the scene and set, passes them
 * to the controller and the page, and selects a soldier if one was given. The deploy state belongs
 * to party_mgr and not to the popup, so it is reset on opening and on hiding as well as by a tap
 * on the contents.
 */
#include "src/features/soldier/ui/manage/soldier_manage.h"

#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_soldier::manage {

void soldier_manage::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, controller_.get(), "controller");
  part_base_ = std::make_unique<part_base<type>>();
  // The tab, its item and the page are found by object name, so "contents", "tab", "item_manage"
  // and "part_manage" must stay the same as in the popup's template.
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  if (!contents) return;
  if (engine::game_object* tab = u.find_game_obj(&contents->transform(), "tab")) {
    part_base_->add_owner_tab(this, type::MANAGE, &tab->transform(), "item_manage",
                              lang_mgr::instance().get_text("SOLDIER"));
  }
  part_base_->add_part(type::MANAGE, &contents->transform(), "part_manage");
}

bool soldier_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const util_mgr& u = util_mgr::instance();
  const auto scene = u.unpack<ns_scene::scene_enum::index>(in_obj_list, 0, ns_scene::scene_enum::index::NONE);
  // Checked before any member is written, so a refused call leaves the former scene and set in
  // place.
  if (scene == ns_scene::scene_enum::index::NONE) return false;
  scene_index_ = scene;
  set_index_ = u.unpack<int>(in_obj_list, 1, -1);
  const auto t = u.unpack<type>(in_obj_list, 2, type::MANAGE);
  const auto soldier =
      u.unpack<ns_unit::soldier::soldier_enum::index>(in_obj_list, 3, ns_unit::soldier::soldier_enum::index::NONE);
  ns_party::party_mgr::instance().reset_deploy(false);
  // Must come before the controller and the page receive the set. With no party data for the
  // scene, it stays -1.
  if (set_index_ < 0) refresh_set_index();
  if (controller_) controller_->set_info(scene_index_, set_index_);
  set_part(t);
  // The selection is sent last, when the controller and the page already have the new party.
  if (soldier != ns_unit::soldier::soldier_enum::index::NONE) {
    ns_unit::soldier::soldier_mgr::instance().dispatch_select(soldier);
  }
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::PARTY_VIEW, 1);
  return true;
}

bool soldier_manage::refresh_set_index() {
  const auto* sets = ns_party::party_info_mgr_my::instance().get_scene(scene_index_);
  set_index_ = sets ? sets->current_set_index : -1;
  return sets != nullptr;
}

bool soldier_manage::set_part(type in_type) {
  if (!part_base_) return false;
  // A type without a part falls back to MANAGE; NONE and END are such types, since init adds only
  // MANAGE.
  if (!part_base_->get_part(in_type)) in_type = type::MANAGE;
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part_using_params(scene_index_, set_index_);
  return true;
}

void soldier_manage::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

void soldier_manage::onContentsClick() {
  if (did_click()) return;
  ns_party::party_mgr::instance().reset_deploy(true);
}

bool soldier_manage::hide(bool in_use_tween) {
  popup::hide(in_use_tween);
  ns_party::party_mgr::instance().reset_deploy(false);
  // The checker may be absent, hence the test. Removing the overview's item keeps it from staying
  // registered after the popup has gone.
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) {
    esc->remove_item(ns_input_checker::esc_input_enum::type::SOLDIER_MANAGE_OVERVIEW, -1);
  }
  return true;
}

// Events go first, then the parts, then the popup itself. Resetting the pointer makes a second
// call skip the parts, and set_part returns false from then on.
void soldier_manage::dispose() {
  remove_event();
  if (part_base_) {
    part_base_->dispose();
    part_base_.reset();
  }
  popup::dispose();
}

}  // namespace ns_soldier::manage
