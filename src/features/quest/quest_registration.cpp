#include "src/features/quest/quest_registration.h"

#include "src/features/quest/quest_info_mgr.h"
#include "src/main/registrar.h"

void quest_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_quest::quest_info_mgr::instance().init();
  });
}
