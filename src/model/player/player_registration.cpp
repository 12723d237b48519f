/*
 * Hands the registrar everything the player data contributes: save kinds, brief parts, templates,
 * the event listener and one reset function. Calling the instance() methods here also builds those
 * singletons if nothing used them earlier. What is registered by address or reference has static
 * storage, so it outlives this call.
 */
#include "src/model/player/player_registration.h"

#include "src/services/registrar.h"
#include "src/services/save/game_info_save_kind.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/player_listener.h"
#include "src/model/player/player_record_parts.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_connect_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/model/player/ui/player_templates.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_save.h"

void player_registration::add(tenthwave::registrar& io_registrar) {
  using kind = ns_save_data::save_data_enum::type;
  io_registrar.save_kind(kind::GAME, &ns_save_data::game_info_save_kind::instance());
  io_registrar.save_kind(kind::USER, &ns_user::user_info_mgr::instance());
  io_registrar.save_kind(kind::RECORD, &ns_record::record_info_mgr::instance());
  io_registrar.save_kind(kind::PICK_KEY, &ns_pick_key::pick_key_info_mgr::instance());
  // Static because the parts are handed over by name and must still exist after add returns;
  // automatic objects would be destroyed at its end.
  static ns_user::user_record_part user_part;
  static ns_record::record_record_part record_part;
  static ns_pick_key::pick_key_record_part pick_key_part;
  io_registrar.record_part(user_part);
  io_registrar.record_part(record_part);
  io_registrar.record_part(pick_key_part);
  io_registrar.templates(&player_templates::register_all);
  io_registrar.listener(ns_user::player_listener::instance());
  // Captures nothing and looks up each singleton when it runs. For the play record, init only
  // zeroes the counters in memory and asks for no save.
  io_registrar.reset([] {
    ns_user::user_info_mgr::instance().init();
    ns_record::record_info_mgr::instance().init();
    ns_pick_key::pick_key_info_mgr::instance().init();
    ns_goods::goods_mgr::instance().init();
    ns_reward::reward_mgr::instance().init();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
    ns_reward::reward_connect_mgr::instance().reset_for_test();
    ns_save_data::util_save::forget_files();
    // Both hooks are cleared so that one set earlier does not stay active after the reset.
    ns_save_data::util_save::before_rename_hook = nullptr;
    ns_save_data::util_save::trace_hook = nullptr;
  });
}
