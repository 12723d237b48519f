#include "src/features/newbie_buff/newbie_buff_registration.h"

#include "src/features/newbie_buff/newbie_buff_listener.h"
#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/services/registrar.h"

void newbie_buff_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_newbie_buff::newbie_buff_listener::instance());
  io_registrar.stage_pass_source(ns_newbie_buff::newbie_buff_mgr::instance());
  io_registrar.reset([] { ns_newbie_buff::newbie_buff_mgr::instance().event_notice_visible.clear(); });
}
