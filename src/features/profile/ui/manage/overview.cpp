/*
 * Fills the own profile's header from the hero, stage, equipment and badge managers. set_me does
 * the whole fill and sets is_me_; from then on a badge set change runs it again while the header
 * is visible. awake subscribes to that event. The widgets are tested one by one, so a missing one
 * leaves the rest working.
 */
#include "src/features/profile/ui/manage/overview.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/features/badge/badge_mgr.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/badge_equip/badge_equip_mgr.h"
#include "src/features/dungeon/ui/overview/deck.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/ui/pic/pic_hero.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_profile::manage {

using team_type = ns_team::team_enum::team_type;

void overview::set_widgets(const widgets& in_widgets) {
  pic_ = in_widgets.pic;
  txt_name_ = in_widgets.txt_name;
  txt_lv_ = in_widgets.txt_lv;
  txt_stage_ = in_widgets.txt_stage;
  txt_badge_ = in_widgets.txt_badge;
  deck_ = in_widgets.deck;
}

void overview::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, pic_.get(), "pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, txt_stage_.get(), "txt_stage");
  u.check_null(TAG, txt_badge_.get(), "txt_badge");
  u.check_null(TAG, deck_.get(), "deck");
  add_event();
}

// The base class's answer guards the subscription: when it refuses, nothing is added. remove_event
// mirrors this, so the handler is added and removed in step with the base.
bool overview::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_badge_equip::badge_equip_mgr::instance().event_refresh.add(this, &overview::onBadgeEquipRefresh);
  return true;
}

bool overview::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_badge_equip::badge_equip_mgr::instance().event_refresh.remove(this, &overview::onBadgeEquipRefresh);
  return true;
}

void overview::onBadgeEquipRefresh(ns_scene::scene_enum::index, int) {
  // A header that set_me has not filled yet, or that is hidden, ignores the event.
  if (is_me_ && game_obj().active_in_hierarchy()) set_me();
}

bool overview::set_me() {
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  // Tested before anything is written, so a false return leaves the labels and is_me_ as they
  // were.
  if (!hero) return false;
  is_me_ = true;
  const ns_stage::stage_info_mgr& stages = ns_stage::stage_info_mgr::instance();
  const int lv = stages.last_lv();
  const int chapter = stages.get_chapter(lv);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the armour is looked up for GAME.
  const auto scene = scenes ? scenes->current_scene_index() : SCENE_INDEX;
  // Stays -1 when the team has no equipment manager, and the picture is then given that value.
  int armor = -1;
  if (auto* equipment = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(team_type::MY_TEAM)) {
    armor = equipment->get_equipment_index(scene, -1, ns_equipment::equipment_enum::type::ARMOR);
  }
  const auto badge = static_cast<ns_badge::badge_enum::index>(
      ns_badge_equip::badge_equip_info_mgr::get_badge_index(team_type::MY_TEAM, SCENE_INDEX, -1));
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  // The nickname is escaped so that tags in it show as plain characters instead of styling the
  // label.
  if (txt_name_) txt_name_->set_text(util_mgr::instance().escape_rich_text(game_info_mgr::instance().nickname()));
  if (txt_lv_) {
    txt_lv_->set_text(lang_mgr::fill_placeholders("{0} / {1}", {units.str_lv(hero->lv()), units.str_awakening(hero->awakening())}));
  }
  if (txt_stage_) txt_stage_->set_text(ns_stage::stage_mgr::instance().str_lv_chapter(lv, chapter));
  if (txt_badge_) txt_badge_->set_text(ns_badge::badge_mgr::instance().str_name(badge));
  if (deck_) deck_->set_info(team_type::MY_TEAM, SCENE_INDEX, 0);
  if (pic_) pic_->set_info(armor, badge);
  return true;
}

}  // namespace ns_profile::manage
