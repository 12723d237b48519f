#include "src/features/quest/quest_registration.h"

#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_listener.h"
#include "src/services/registrar.h"
#include "src/services/save/record_store_save_kind.h"

void quest_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_quest::quest_listener::instance());
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  static ns_save_data::record_store_save_kind<ns_quest::quest_info_mgr> quest(kind::QUEST, timer::SAVE_DELAY_QUEST, 0.5f,
                                                                             ns_quest::quest_info_mgr::instance());
  io_registrar.save_kind(kind::QUEST, &quest);
  io_registrar.reset([] {
    ns_quest::quest_info_mgr::instance().init();
  });
}
