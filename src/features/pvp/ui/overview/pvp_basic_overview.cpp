/*
 * Runs the lobby popup: one table of tabs and pages feeds part_base_, and both opening the popup
 * and changing the tab end in refresh_current_part(). A battle start is a request to
 * pvp_basic_connect_mgr; from the button or the key, a request that went out sets did_click_,
 * which blocks further starts until onStartFail() clears it. init() makes part_base_, so it has to
 * run before set_info() can show a page.
 */
#include "src/features/pvp/ui/overview/pvp_basic_overview.h"

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/standard_data_mgr.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pvp_basic::overview {

namespace {

struct tab_row {
  pvp_basic_overview::type type;
  const char* tab;
  const char* label;
  const char* page;
};

// The tab and page names must be those given to the objects in build(), where they are written a
// second time. Both loops of init() walk this table, so a new page needs a row here as well as its
// box there.
constexpr tab_row TABS[] = {
    {pvp_basic_overview::type::STAGE, "item_stage", "INFO", "part_stage"},
    {pvp_basic_overview::type::RANKING, "item_ranking", "RANKING", "part_ranking"},
    {pvp_basic_overview::type::BATTLE_RESULT, "item_battle_result", "BATTLE_RESULT", "part_battle_result"},
    {pvp_basic_overview::type::HALL_OF_FAME, "item_hof", "HOF", "part_hof"},
    {pvp_basic_overview::type::RULE, "item_rule", "RULE", "part_rule"},
};

}  // namespace

// Without "contents" / "content" part_base_ exists but stays empty. A missing "tab" costs only the
// tabs: the pages are still added.
void pvp_basic_overview::init() {
  part_base_ = std::make_unique<part_base<type>>();
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* content = contents ? u.find_game_obj(&contents->transform(), "content") : nullptr;
  if (!content) return;
  if (engine::game_object* tab = u.find_game_obj(&content->transform(), "tab")) {
    const lang_mgr& lang = lang_mgr::instance();
    for (const tab_row& row : TABS) part_base_->add_owner_tab(this, row.type, &tab->transform(), row.tab, lang.get_text(row.label));
  }
  for (const tab_row& row : TABS) part_base_->add_part(row.type, &content->transform(), row.page);
}

bool pvp_basic_overview::add_event() {
  if (!popup::add_event()) return false;
  ns_pvp::pvp_mgr::instance().event_start_fail.add(this, &pvp_basic_overview::onStartFail);
  return true;
}

bool pvp_basic_overview::remove_event() {
  if (!popup::remove_event()) return false;
  ns_pvp::pvp_mgr::instance().event_start_fail.remove(this, &pvp_basic_overview::onStartFail);
  return true;
}

bool pvp_basic_overview::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  // The decks shown carry the player's team-wide buffs of the PvP scene.
  ns_global_buff::global_buff_mgr::instance().refresh_all(SCENE_INDEX, ns_team::team_enum::team_type::MY_TEAM, false);
  if (part_base_) part_base_->set_type(p->type, false);
  // Draws at once from what the managers already hold. The requests go out afterwards, and the
  // stage page, for one, redraws through its own event when the record arrives.
  refresh_current_part();
  pvp_basic_connect_mgr& connect = pvp_basic_connect_mgr::instance();
  if (!standard_data_mgr::instance().is_score_exist()) connect.standard_get();
  connect.my_record_get();
  connect.enable_get(pvp_basic_enum::ENABLE_SEND_TYPE::REFRESH);
  return true;
}

void pvp_basic_overview::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool pvp_basic_overview::set_part(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false);
  refresh_current_part();
  return true;
}

bool pvp_basic_overview::refresh_current_part() {
  if (!part_base_) return false;
  // The stage page needs the scene at position 0 and refuses an empty list; the other pages are
  // refreshed with an empty one.
  if (part_base_->current_type() == type::STAGE) return part_base_->refresh_current_part_using_params(SCENE_INDEX);
  return part_base_->refresh_current_part(util_mgr::instance().make_obj_list());
}

void pvp_basic_overview::onStartClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Locks only if the request went out, so a refused one leaves the button usable.
  if (pvp_basic_connect_mgr::instance().enable_get(pvp_basic_enum::ENABLE_SEND_TYPE::BATTLE_START)) did_click_ = true;
}

bool pvp_basic_overview::start_game() {
  if (did_click_) return false;
  return pvp_basic_connect_mgr::instance().enable_get(pvp_basic_enum::ENABLE_SEND_TYPE::BATTLE_START);
}

void pvp_basic_overview::onStartFail() { did_click_ = false; }

// Takes the same path as the button, with its sound and lock. The lobby itself is left out of the
// check for open dialogs, or it would block its own key.
void pvp_basic_overview::update() {
  if (did_click_ || !util_input::instance().is_enter_pressed()) return;
  if (ns_popup::popup_mgr::instance().is_show_anything_except(ns_popup::popup_enum::index::PVP_BASIC_OVERVIEW)) return;
  onStartClick();
}

// The timer is stopped whatever the base answers, and the base's answer is passed on.
bool pvp_basic_overview::hide(bool in_use_tween) {
  const bool done = popup::hide(in_use_tween);
  pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
  return done;
}

// Events go first, then the pages, and the base last, so a late start_fail cannot reach a
// half-disposed popup.
void pvp_basic_overview::dispose() {
  remove_event();
  if (part_base_) part_base_->dispose();
  part_base_.reset();
  popup::dispose();
}

}  // namespace ns_pvp_basic::overview
