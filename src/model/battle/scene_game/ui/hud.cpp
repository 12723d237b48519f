/*
 * Drives the main stage HUD through the phases of a fight and opens the menu popups. reset
 * prepares the screen between fights, and set_battle_start then fills in the stage label, the
 * monster buff, the boss widgets and the stage text. The wave number in stage_info_mgr decides
 * between the boss button and the boss gauge. The click handlers share one path: they play the
 * click sound, ask a manager or popup_mgr to open something, and hand the result to open, which
 * shows a notice on failure.
 */
#include "src/model/battle/scene_game/ui/hud.h"

#include "engine/platform/application.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/option/ui/option.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_scene_game {

namespace {

using index = ns_popup::popup_enum::index;
using layer = ns_popup::popup_enum::layer;

// scene_mgr is reached through a pointer that can be null; GAME then stands in as the scene passed
// to the popups.
ns_scene::scene_enum::index battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
}

ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }

}  // namespace

void hud::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_stage_.get(), "txt_stage");
  u.check_null(TAG, boss_battle_.get(), "boss_battle");
  u.check_null(TAG, boss_gauge_.get(), "boss_gauge");
  u.check_null(TAG, boss_stage_text_.get(), "boss_stage_text");
  u.check_null(TAG, vorun_stage_text_.get(), "vorun_stage_text");
  u.check_null(TAG, txt_fail_.get(), "txt_fail");
  u.check_null(TAG, monster_buff_.get(), "monster_buff");
  u.check_null(TAG, stage_name_.get(), "stage_name");
  hud_abstract::init();
}

bool hud::reset() {
  hud_abstract::reset();
  hide_boss_gauge();
  set_stage_info();
  if (monster_buff_) monster_buff_->hide();
  const auto& place = ns_stage::stage_info_mgr::instance();
  // Only these two cases hide the boss button here. In the others it keeps its present state until
  // refresh_battle decides again at the start of the fight.
  if (place.current_wave() == ns_stage::stage_enum::MAX_WAVE || place.is_chapter_changed()) hide_boss_battle();
  // The button hides itself when the state becomes BATTLE and does not return on its own, so each
  // reset has to show it.
  if (btn_sleep_mode_) btn_sleep_mode_->show();
  return true;
}

bool hud::set_battle_start() {
  set_stage_info();
  refresh_monster_buff();
  refresh_battle();
  // The result is ignored because an ordinary wave has no stage text, and false is then the normal
  // answer.
  check_show_stage_text();
  return true;
}

// Exactly one branch runs, and each shows one widget and hides the other. On the last wave the
// fight has already begun, so the gauge replaces the challenge button; on earlier waves it is the
// reverse.
bool hud::refresh_battle() {
  if (ns_stage::stage_info_mgr::instance().current_wave() == ns_stage::stage_enum::MAX_WAVE) {
    show_boss_gauge();
    hide_boss_battle();
  } else {
    show_boss_battle();
    hide_boss_gauge();
  }
  return true;
}

bool hud::show_boss_gauge() {
  if (!boss_gauge_) return false;
  // reset comes before show, and its result decides the visibility: when it reports false the
  // gauge is hidden, so values from an earlier boss do not stay on screen.
  const bool found = boss_gauge_->reset();
  if (found) {
    boss_gauge_->show();
  } else {
    boss_gauge_->hide();
  }
  return found;
}

bool hud::hide_boss_gauge() {
  if (!boss_gauge_) return false;
  boss_gauge_->hide();
  return true;
}

// A missing button yields false without a call, the same answer as a show that fails.
bool hud::show_boss_battle() { return boss_battle_ && boss_battle_->show(); }
bool hud::hide_boss_battle() { return boss_battle_ && boss_battle_->hide(); }

bool hud::check_show_stage_text() {
  const auto& place = ns_stage::stage_info_mgr::instance();
  // The vorun fight is also a boss wave, so it is asked first.
  if (place.is_current_vorun_battle()) return vorun_stage_text_ && vorun_stage_text_->show();
  if (place.is_current_boss_battle()) return boss_stage_text_ && boss_stage_text_->show();
  return false;
}

// Joins level, chapter and stage-wave with spaces between the first parts and a dash in the last;
// stage 3 on wave 2 ends the label with 3-2.
std::string hud::str_stage_info() {
  const auto& place = ns_stage::stage_info_mgr::instance();
  const auto& rules = ns_stage::stage_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  return rules.str_lv(place.current_lv()) + " " + rules.str_chapter(place.current_chapter()) + " " +
         u.str_num(place.current_stage()) + "-" + u.str_num(place.current_wave());
}

bool hud::set_stage_info() {
  if (!txt_stage_) return false;
  txt_stage_->set_text(str_stage_info());
  // Sent once the new text is in place, so a layout that reacts to it works with the new label and
  // not the old one.
  layout_refresh::dispatch_refresh();
  return true;
}

void hud::onStageNameShow() {
  if (stage_name_) stage_name_->set_info_game();
}

// The base class gets the first chance. Only a FAIL text it did not show is handled here, and the
// method then reports true; every other type returns the base result unchanged.
bool hud::onTextShow(game_enum::text_type in_type) {
  const bool shown = hud_abstract::onTextShow(in_type);
  if (!shown && in_type == game_enum::text_type::FAIL) {
    util_mgr::instance().set_visible_obj(txt_fail_.get(), true);
    return true;
  }
  return shown;
}

// Hides both result texts without asking which one was up, so it can be called after either
// outcome or none.
bool hud::hide_game_text() {
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(txt_clear_.get(), false);
  u.set_visible_obj(txt_fail_.get(), false);
  return true;
}

// Takes the result of an opening attempt that has already run, since the argument is evaluated
// before the call. A true needs nothing more; a false brings up the coming soon popup, so the tap
// is still answered.
void hud::open(bool in_did_open) {
  if (!in_did_open) game_mgr::instance().show_coming_soon_popup("");
}

void hud::onOptionClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(popups().show(index::OPTION, ns_popup::popup::with(ns_option::option::params{})));
}

void hud::onHeroClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(ns_unit::hero::hero_mgr::instance().show_manage(layer::NONE, battle_scene(), 0, 0));
}

void hud::onSoldierClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The scene is looked up at each tap, so the popup is opened for the battle scene current at
  // that moment.
  open(ns_unit::soldier::soldier_mgr::instance().show_manage(layer::NONE, battle_scene(), 0, 0,
                                                             ns_unit::soldier::soldier_enum::index::NONE));
}

void hud::onEquipmentClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The tab: WEAPON.
  open(popups().show_using_params2(index::EQUIPMENT_MANAGE, layer::NONE, battle_scene(), 0, 0));
}

void hud::onTrophyClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(ns_trophy::trophy_mgr::instance().show_manage(ns_trophy::manage::manage_type::TROPHY));
}

void hud::onDungeonClick() {
  // Tested before the sound: during a boss fight the handler ends here, with no click effect, no
  // popup and no coming soon notice from open. onStageClick has the same guard.
  if (ns_stage::stage_mgr::instance().check_boss_battle_ing()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(ns_dungeon::dungeon_mgr::instance().show_select(ns_dungeon::select::tab_type::DUNGEON));
}

void hud::onShopClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(ns_shop::shop_mgr::instance().show_manage(layer::NONE, ns_shop::shop_mgr::manage_type::PICK, -1));
}

void hud::onStageClick() {
  if (ns_stage::stage_mgr::instance().check_boss_battle_ing()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(ns_stage::stage_mgr::instance().show_select());
}

void hud::onMissionClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(popups().show(index::MISSION_MANAGE, nullptr));
}

void hud::onRankingClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(ns_ranking::ranking_mgr::instance().show_manage(ns_ranking::manage::manage_type::STAGE));
}

void hud::onAttendanceClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(ns_attendance::attendance_mgr::instance().show_manage(false, ns_attendance::manage::manage_type::ATTENDANCE_NORMAL));
}

void hud::onGrowPassClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  open(ns_grow_pass::grow_pass_mgr::instance().show_manage());
}

void hud::onCafeClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::string url = logic::enums::URL_COMMUNITY_CAFE();
  // The empty check comes first, so open_url is not called without an address. An empty address
  // and a failed open both pass false and lead to the same notice.
  open(!url.empty() && engine::application::open_url(url));
}

}  // namespace ns_scene_game
