#include "src/features/attendance/ui/attendance_manage.h"

#include "src/features/attendance/attendance_connect_mgr.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_attendance::manage {

void attendance_manage::init() {
  part_base_ = std::make_unique<part_base<type>>();
  init_tab();
  init_part();
}

bool attendance_manage::init_tab() {
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  if (!tab || !part_base_) return false;
  const lang_mgr& lang = lang_mgr::instance();
  part_base_->add_owner_tab(this, type::ATTENDANCE_NORMAL, &tab->transform(), "item_normal", lang.get_text("ATTENDANCE"));
  part_base_->add_owner_tab(this, type::ATTENDANCE_NEWBIE, &tab->transform(), "item_newbie",
                            lang.get_text("ATTENDANCE_NEWBIE"));
  return true;
}

bool attendance_manage::init_part() {
  engine::game_object* contents = util_mgr::instance().find_game_obj(&transform(), "contents");
  if (!contents || !part_base_) return false;
  part_base_->add_part(type::ATTENDANCE_NORMAL, &contents->transform(), "part_normal");
  part_base_->add_part(type::ATTENDANCE_NEWBIE, &contents->transform(), "part_newbie");
  return true;
}

bool attendance_manage::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  is_from_server_ = p->is_from_server;
  set_part(p->tab);
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::ATTENDANCE_VIEW, 1);
  if (!p->is_from_server) attendance_connect_mgr::instance().refresh(false);
  return true;
}

void attendance_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool attendance_manage::set_part(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
  return true;
}

void attendance_manage::dispose() {
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

bool tab_alarm_track::add_event() {
  if (!alarm::add_event()) return false;
  attendance_mgr::instance().event_refresh.add(this, &tab_alarm_track::onRefresh);
  return true;
}

bool tab_alarm_track::remove_event() {
  if (!alarm::remove_event()) return false;
  attendance_mgr::instance().event_refresh.remove(this, &tab_alarm_track::onRefresh);
  return true;
}

int tab_alarm_normal::alarm_count() const { return attendance_mgr::instance().did_receive_today_normal() ? 0 : 1; }

int tab_alarm_newbie::alarm_count() const { return attendance_mgr::instance().did_receive_today_newbie() ? 0 : 1; }

}  // namespace ns_attendance::manage
