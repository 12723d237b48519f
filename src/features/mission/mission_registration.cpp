/*
 * Hands the mission feature to the registrar: listener, tables, save kinds, popup and reset step.
 * The registrar receives references and addresses of long-lived objects, so nothing passed that
 * way may be a plain local.
 */
#include "src/features/mission/mission_registration.h"

#include "src/features/mission/daily/local_data.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"
#include "src/features/mission/mission/local_data.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/mission/mission_listener.h"
#include "src/features/mission/ui/mission_templates.h"
#include "src/services/registrar.h"
#include "src/services/save/record_store_save_kind.h"

void mission_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_mission::mission_listener::instance());
  io_registrar.table(ns_mission::daily::local_data::instance());
  io_registrar.table(ns_mission::mission::local_data::instance());
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  using ns_mission::daily::mission_daily_info_mgr;
  using ns_mission::mission::mission_info_mgr;
  // Static because its address is handed over below and must stay valid after add returns. The
  // kind, timer and delay are the same ones mission_info_mgr::save passes with its requests.
  static ns_save_data::record_store_save_kind<mission_info_mgr> mission(
      kind::MISSION, timer::SAVE_DELAY_MISSION, mission_info_mgr::SAVE_DELAY_SEC, mission_info_mgr::instance());
  io_registrar.save_kind(kind::MISSION, &mission);
  static ns_save_data::record_store_save_kind<mission_daily_info_mgr> daily(
      kind::MISSION_DAILY, timer::SAVE_DELAY_MISSION_DAILY, mission_daily_info_mgr::SAVE_DELAY_SEC,
      mission_daily_info_mgr::instance());
  io_registrar.save_kind(kind::MISSION_DAILY, &daily);
  io_registrar.templates(&mission_templates::register_all);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  // This index is the one mission_mgr::show_manage asks for; the entry ties it to the builder of
  // the screen.
  io_registrar.popup(
      {.index = index::MISSION_MANAGE, .path = "mission", .file = "mission_manage", .layer = layer::POPUP, .goods = true},
      &mission_templates::build_manage);
  // The callback captures nothing and looks up the managers when it runs. Both progress stores are
  // set up anew, and the daily countdown is stopped so that it does not run on across the reset.
  io_registrar.reset([] {
    mission_daily_info_mgr::instance().init();
    mission_info_mgr::instance().init();
    ns_mission::daily::mission_daily_reset_time_mgr::instance().stop_timer();
  });
}
