/*
 * Hands the registrar the feature's process-wide listener and manager, the builder for its popup
 * and a reset action. The manager registered as the stage pass source is the same instance whose
 * notice event the reset clears.
 */
#include "src/features/newbie_buff/newbie_buff_registration.h"

#include "src/features/newbie_buff/newbie_buff_listener.h"
#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/features/newbie_buff/ui/newbie_buff_overview.h"
#include "src/services/registrar.h"

void newbie_buff_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_newbie_buff::newbie_buff_listener::instance());
  io_registrar.stage_pass_source(ns_newbie_buff::newbie_buff_mgr::instance());
  using index = ns_popup::popup_enum::index;
  io_registrar.popup({.index = index::NEWBIE_BUFF_OVERVIEW,
                      .path = "newbie_buff",
                      .file = "newbie_buff_overview",
                      .layer = ns_popup::popup_enum::layer::POPUP},
                     &ns_newbie_buff::overview::newbie_buff_overview::build);
  // Empties the subscriber list, so a notice that subscribed before the reset has to subscribe
  // again to be raised.
  io_registrar.reset([] { ns_newbie_buff::newbie_buff_mgr::instance().event_notice_visible.clear(); });
}
