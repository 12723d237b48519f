/*
 * Builds the mission popup's tabs and pages on one part_base_, picks the tab to open on and
 * switches pages on a click. Both set_info and onClickTab end in set_part, so opening and
 * switching take the same path. The object names looked up here must match those that
 * mission_templates::build_manage creates. The two alarm classes read their counts from the info
 * managers and subscribe to the event_refresh of the matching mission manager.
 */
#include "src/features/mission/ui/mission_manage.h"

#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_mgr.h"
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/mission/mission/mission_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_mission::manage {

// part_base_ has to exist before init_tab and init_part run, since both return false without it
// and would add no tab or page.
void mission_manage::init() {
  part_base_ = std::make_unique<part_base<type>>();
  init_tab();
  init_part();
}

bool mission_manage::init_tab() {
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  // The lookup of the tab strip starts from contents, so a missing contents also leaves tab null
  // and the one test below covers both.
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  if (!tab || !part_base_) return false;
  const lang_mgr& lang = lang_mgr::instance();
  part_base_->add_owner_tab(this, type::MISSION_DAILY, &tab->transform(), "item_mission_daily",
                            lang.get_text("MISSION_DAILY"));
  part_base_->add_owner_tab(this, type::MISSION, &tab->transform(), "item_mission", lang.get_text("MISSION"));
  return true;
}

bool mission_manage::init_part() {
  engine::game_object* contents = util_mgr::instance().find_game_obj(&transform(), "contents");
  if (!contents || !part_base_) return false;
  part_base_->add_part(type::MISSION_DAILY, &contents->transform(), "part_mission_daily");
  part_base_->add_part(type::MISSION, &contents->transform(), "part_mission");
  return true;
}

mission_manage::type mission_manage::opening_tab() {
  // Both conditions are needed for MISSION: 0 daily and 2 repeatable rewards open it, while 1 and
  // 2, or 0 and 0, fall through to MISSION_DAILY.
  if (ns_mission::daily::mission_daily_info_mgr::instance().take_enable_count() <= 0 &&
      ns_mission::mission::mission_info_mgr::instance().take_enable_count() > 0) {
    return type::MISSION;
  }
  return type::MISSION_DAILY;
}

bool mission_manage::set_info(const obj_list&) {
  set_part(opening_tab());
  // Counted once per set_info call, whichever tab opens; a tab click goes through set_part alone
  // and adds nothing.
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::MISSION_VIEW, 1);
  return true;
}

void mission_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool mission_manage::set_part(type in_type) {
  if (!part_base_) return false;
  // The type is set first because refresh_current_part works on whichever page is current by then.
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
  return true;
}

bool mission_manage::hide(bool in_use_tween) {
  popup::hide(in_use_tween);
  ns_mission::daily::mission_daily_reset_time_mgr::instance().stop_timer();
  return true;
}

void mission_manage::dispose() {
  remove_event();
  // part_base_ is null until init has run, hence the test.
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

bool tab_alarm_mission::add_event() {
  // The base decides first: when alarm::add_event returns false, no handler is added. remove_event
  // asks its own base in the same way before it removes the handler.
  if (!alarm::add_event()) return false;
  ns_mission::mission::mission_mgr::instance().event_refresh.add(this, &tab_alarm_mission::onRefresh);
  return true;
}

bool tab_alarm_mission::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_mission::mission::mission_mgr::instance().event_refresh.remove(this, &tab_alarm_mission::onRefresh);
  return true;
}

int tab_alarm_mission::alarm_count() const { return ns_mission::mission::mission_info_mgr::instance().take_enable_count(); }

bool tab_alarm_mission_daily::add_event() {
  if (!alarm::add_event()) return false;
  // This dot follows mission_daily_mgr and the other one mission_mgr, so a refresh of one kind of
  // mission leaves the other tab's dot alone.
  ns_mission::daily::mission_daily_mgr::instance().event_refresh.add(this, &tab_alarm_mission_daily::onRefresh);
  return true;
}

bool tab_alarm_mission_daily::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_mission::daily::mission_daily_mgr::instance().event_refresh.remove(this, &tab_alarm_mission_daily::onRefresh);
  return true;
}

int tab_alarm_mission_daily::alarm_count() const {
  return ns_mission::daily::mission_daily_info_mgr::instance().take_enable_count();
}

}  // namespace ns_mission::manage
