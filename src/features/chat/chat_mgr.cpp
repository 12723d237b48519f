/*
 * Passes the chat's events on and runs the ticker's polling loop. The loop is two methods calling
 * each other: a direct start polls, the poll sets a timer, and the timer's end polls again.
 * use_auto_refresh_timer_ is checked at each start, so once it is false no further timer is set.
 */
#include "src/features/chat/chat_mgr.h"

#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/chat_connect_mgr.h"
#include "src/features/chat/chat_popup_params.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/timer.h"

namespace ns_chat {

chat_mgr& chat_mgr::instance() {
  static chat_mgr mgr;
  return mgr;
}

bool chat_mgr::dispatch_refresh(chat_enum::add_type in_add_type) const {
  // Without a listener no timer is set, so a page that subscribes afterwards is not told of these
  // rows and has to read the store itself.
  if (event_refresh.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  return t->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_CHAT, 1,
      [in_add_type](const obj_list&) { chat_mgr::instance().event_refresh.raise(in_add_type); }, nullptr, true);
}

bool chat_mgr::dispatch_brief_refresh(const std::vector<chat_info_ptr>& in_list) const {
  const chat_block_info_mgr& blocks = chat_block_info_mgr::instance();
  // Walks from the back because the newest row is last. For rows A, B, C with C's sender blocked,
  // B is shown. At most one message is raised per poll.
  for (auto it = in_list.rbegin(); it != in_list.rend(); ++it) {
    if (!*it || blocks.is_exist((*it)->uid())) continue;
    return event_brief_refresh.raise(*it);
  }
  return false;
}

bool chat_mgr::show_manage(chat_enum::type in_type) const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::CHAT_MANAGE,
                                              ns_popup::popup::with(chat_manage_params{in_type}));
}

bool chat_mgr::show_block_manage() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::CHAT_BLOCK_MANAGE,
                                              ns_popup::popup::with(chat_block_manage_params{}));
}

std::string chat_mgr::str_rank(const std::string& in_uid) const {
  auto tag = chat_ranking_info_mgr::instance().get_item(in_uid);
  if (!tag) return "";
  return ns_stage::stage_mgr::instance().str_lv(tag->lv()) + " " + ns_ranking::ranking_mgr::instance().str_rank(tag->rank());
}

bool chat_mgr::start_auto_refresh_timer(bool in_is_direct, bool in_is_fast) {
  if (!use_auto_refresh_timer_) return false;
  if (in_is_direct) {
    // in_is_fast has no effect on this path, since the poll itself sets the normal 10 s wait. That
    // inner call passes in_is_direct as false and so reaches the timer below instead of coming
    // back here.
    onAutoRefreshTimerComplete();
    return true;
  }
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  return t->start_using_sec(
      ns_timer::timer_enum::type::CHAT_AUTO_REFRESH, in_is_fast ? AUTO_REFRESH_FAST_SEC : AUTO_REFRESH_SEC, true,
      [](const obj_list&) { chat_mgr::instance().onAutoRefreshTimerComplete(); }, nullptr, true);
}

void chat_mgr::onAutoRefreshTimerComplete() {
  // The next poll is set before the request, so a refused or failed request does not end the loop.
  // A listener that later asks for the fast wait then replaces this 10 s timer.
  start_auto_refresh_timer(false, false);
  chat_connect_mgr::instance().get_msg(chat_enum::type::NORMAL, -1, -1, chat_enum::BRIEF_LOAD_COUNT,
                                       chat_enum::add_type::BRIEF);
}

bool chat_mgr::stop_auto_refresh_timer(bool in_is_pause) {
  // A pause leaves the switch on, so a later start_auto_refresh_timer resumes the polling. After a
  // full stop that call returns false until set_use_auto_refresh_timer(true).
  if (!in_is_pause) use_auto_refresh_timer_ = false;
  ns_timer::timer* t = ns_timer::timer::instance();
  return t && t->remove_items(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH);
}

}  // namespace ns_chat
