#include "src/features/newbie_buff/newbie_buff_registration.h"

#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/services/registrar.h"

void newbie_buff_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] { ns_newbie_buff::newbie_buff_mgr::instance().event_notice_visible.clear(); });
}
