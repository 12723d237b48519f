/*
 * Declares to the registrar what the chat consists of: its listener, the block list's save kind,
 * three popups, their templates and a reset step. The popup indexes are the keys by which the chat
 * later opens them, so chat_mgr's show_manage and show_block_manage depend on the entries made
 * here.
 */
#include "src/features/chat/chat_registration.h"

#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/chat_connect_mgr.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_listener.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/features/chat/ui/block_manage/chat_block_manage.h"
#include "src/features/chat/ui/block_me/chat_block_me.h"
#include "src/features/chat/ui/manage/chat_manage.h"
#include "src/services/registrar.h"

void chat_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_chat::chat_listener::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::CHAT_BLOCK, &ns_chat::chat_block_info_mgr::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::CHAT_MANAGE, .path = "chat", .file = "chat_manage", .layer = layer::POPUP},
                     &ns_chat::manage::chat_manage::build);
  io_registrar.popup(
      {.index = index::CHAT_BLOCK_MANAGE, .path = "chat", .file = "chat_block_manage", .layer = layer::POPUP},
      &ns_chat::block_manage::chat_block_manage::build);
  io_registrar.popup({.index = index::CHAT_BLOCK_ME, .path = "chat", .file = "chat_block_me", .layer = layer::POPUP},
                     &ns_chat::block_me::chat_block_me::build);
  io_registrar.templates(&ns_chat::manage::chat_manage::register_templates);
  io_registrar.templates(&ns_chat::block_manage::chat_block_manage::register_templates);
  // Captures nothing and looks up each singleton when it runs. init gives the message and tag
  // stores new containers, unlike their reset, which empties the existing ones, so a raw pointer
  // from get_list must not be kept across this step.
  io_registrar.reset([] {
    ns_chat::chat_info_mgr::instance().init();
    ns_chat::chat_ranking_info_mgr::instance().init();
    ns_chat::chat_block_info_mgr::instance().init();
    ns_chat::chat_connect_mgr::instance().init();
    // Set explicitly because chat_mgr's init does nothing; without this line a ticker switched off
    // earlier would stay off after the reset.
    ns_chat::chat_mgr::instance().set_use_auto_refresh_timer(true);
  });
}
