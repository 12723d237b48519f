/*
 * Runs the equipment popup: init builds the tabs and their pages, set_info takes the opening
 * parameters, and tab clicks and openings both end in set_part. That method selects the page,
 * passes it the stored scene and set, switches the overview and announces the tab to listeners of
 * the equipment manager. While the weapon-equip quest is current, opening and closing the popup
 * also move its step.
 */
#include "src/features/equipment/ui/manage/equipment_manage.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_equipment::manage {

namespace {

using quest = ns_quest::quest_enum;

bool is_weapon_equip_quest() {
  return ns_quest::quest_info_mgr::instance().current_index() == static_cast<int>(quest::index::WEAPON_EQUIP);
}

}  // namespace

void equipment_manage::init() {
  util_mgr::instance().check_null(TAG, overview_.get(), "overview");
  // Must come before init_tab, which returns without registering anything when part_base_ is null.
  part_base_ = std::make_unique<part_base<type>>();
  init_tab();
}

void equipment_manage::init_tab() {
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  if (!contents || !part_base_) return;
  static constexpr struct {
    type t;
    const char* tab;
    const char* label;
    const char* page;
  } tabs[] = {{type::WEAPON, "item_weapon", "WEAPON", "part_weapon"},
              {type::ACCESSORY, "item_acc", "ACCESSORY", "part_acc"},
              {type::ARMOR, "item_armor", "ARMOR", "part_armor"}};
  for (const auto& row : tabs) {
    const type t = row.t;
    // A missing "tab" object only skips the tab buttons; the three pages are still registered
    // under "contents".
    if (tab) {
      part_base_->add_owner_tab(this, t, &tab->transform(), row.tab, lang_mgr::instance().get_text(row.label));
    }
    part_base_->add_part(t, &contents->transform(), row.page);
  }
}

bool equipment_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& u = util_mgr::instance();
  scene_index_ = u.unpack<ns_scene::scene_enum::index>(in_obj_list, 0, ns_scene::scene_enum::index::NONE);
  set_index_ = u.unpack<int>(in_obj_list, 1, -1);
  type t = u.unpack<type>(in_obj_list, 2, type::NONE);
  if (t == type::NONE) t = type::WEAPON;
  ns_quest::quest_info_mgr& quests = ns_quest::quest_info_mgr::instance();
  // The running quest overrides the requested tab: opening with ARMOR still shows WEAPON, and the
  // quest moves on to its equip-button step.
  if (quests.current_state() == quest::state::ING && is_weapon_equip_quest()) {
    quests.set_step(quest::index::WEAPON_EQUIP, quest::step::WEAPON_EQUIP_BTN);
    t = type::WEAPON;
  }
  // The overview gets its scene and set before set_part refreshes the page and announces the tab.
  if (overview_) overview_->set_scene(scene_index_, set_index_);
  set_part(t);
  return true;
}

void equipment_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool equipment_manage::set_part(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false);
  // These arguments arrive in the page's refresh as positions 0, 1 and 2, so their order must
  // match what the pages unpack; part_armor reads the scene at 1 and the set at 2.
  part_base_->refresh_current_part_using_params(in_type, scene_index_, set_index_);
  refresh_overview(in_type);
  equipment_mgr::instance().dispatch_part_select(in_type);
  return true;
}

void equipment_manage::refresh_overview(type in_type) {
  util_mgr::instance().set_visible_obj(overview_.get(), in_type == type::WEAPON || in_type == type::ACCESSORY);
}

bool equipment_manage::hide(bool in_use_tween) {
  const bool out = popup::hide(in_use_tween);
  reset();
  // Closing during this quest puts its step back to the menu, since the equip button is no longer
  // on screen.
  if (is_weapon_equip_quest()) {
    ns_quest::quest_info_mgr::instance().set_step(quest::index::WEAPON_EQUIP, quest::step::WEAPON_EQUIP_MENU);
  }
  return out;
}

void equipment_manage::dispose() {
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_equipment::manage
