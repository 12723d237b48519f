#include "src/features/chat/chat_registration.h"

#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/chat_connect_mgr.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_listener.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/services/registrar.h"

void chat_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_chat::chat_listener::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::CHAT_BLOCK, &ns_chat::chat_block_info_mgr::instance());
  io_registrar.reset([] {
    ns_chat::chat_info_mgr::instance().init();
    ns_chat::chat_ranking_info_mgr::instance().init();
    ns_chat::chat_block_info_mgr::instance().init();
    ns_chat::chat_connect_mgr::instance().init();
    ns_chat::chat_mgr::instance().set_use_auto_refresh_timer(true);
  });
}
