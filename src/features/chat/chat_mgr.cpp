#include "src/features/chat/chat_mgr.h"

#include "src/services/game/timer.h"

namespace ns_chat {

chat_mgr& chat_mgr::instance() {
  static chat_mgr mgr;
  return mgr;
}

bool chat_mgr::stop_auto_refresh_timer(bool in_is_pause) {
  if (!in_is_pause) use_auto_refresh_timer_ = false;
  ns_timer::timer* t = ns_timer::timer::instance();
  return t && t->remove_items(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH);
}

}  // namespace ns_chat
