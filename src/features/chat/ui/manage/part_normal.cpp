/*
 * Drives the chat page: chat events and scrolling lead to requests, and a refresh event leads to a
 * rebuild of the list from the store. The newest and oldest stored messages serve as the cursors
 * of those requests, so no position is kept here. Handlers of chat events do nothing while the
 * component is inactive.
 */
#include "src/features/chat/ui/manage/part_normal.h"

#include "src/features/chat/chat_connect_mgr.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/services/app/sound/sound_helper.h"

namespace ns_chat::manage::normal {

namespace {

using type = chat_enum::type;
using add_type = chat_enum::add_type;

chat_connect_mgr& connect() { return chat_connect_mgr::instance(); }

}  // namespace

void part_normal::awake() { hook(true); }
void part_normal::on_destroy() { hook(false); }

// did_hook_ makes repeated calls harmless, so each handler is added and removed once. The list
// must be set before awake(): its scroll event is hooked only here, and a later set_widgets() does
// not add it.
void part_normal::hook(bool in_add) {
  if (did_hook_ == in_add) return;
  did_hook_ = in_add;
  chat_mgr& chat = chat_mgr::instance();
  if (in_add) {
    chat.event_send.add(this, &part_normal::onChatSend);
    chat.event_add.add(this, &part_normal::onChatAdd);
    chat.event_refresh.add(this, &part_normal::onChatRefresh);
    chat.event_auto_refresh.add(this, &part_normal::onChatAutoRefresh);
    chat.event_ranking_refresh.add(this, &part_normal::onChatRankingRefresh);
    chat.event_block_refresh.add(this, &part_normal::onChatBlockRefresh);
    if (list_) list_->event_first_item_changed.add(this, &part_normal::onListFirstItemChanged);
  } else {
    chat.event_send.remove(this, &part_normal::onChatSend);
    chat.event_add.remove(this, &part_normal::onChatAdd);
    chat.event_refresh.remove(this, &part_normal::onChatRefresh);
    chat.event_auto_refresh.remove(this, &part_normal::onChatAutoRefresh);
    chat.event_ranking_refresh.remove(this, &part_normal::onChatRankingRefresh);
    chat.event_block_refresh.remove(this, &part_normal::onChatBlockRefresh);
    if (list_) list_->event_first_item_changed.remove(this, &part_normal::onListFirstItemChanged);
  }
}

bool part_normal::refresh() {
  if (did_refresh_) return false;
  // Set before the request, so a failed first request is not repeated by calling refresh() again;
  // later refresh events still fetch.
  did_refresh_ = true;
  if (chat_info_mgr::instance().normal_count() < 1) {
    return connect().get_msg(type::NORMAL, -1, -1, chat_enum::SERVER_LOAD_COUNT_ONE_TIME, add_type::LAST);
  }
  if (list_) list_->make_items(add_type::LAST);
  return server_get_recent_msg();
}

void part_normal::onChatSend(const std::string& in_msg) {
  if (!is_live() || in_msg.empty()) return;
  connect().add_msg(type::NORMAL, in_msg);
}

void part_normal::onChatAdd() {
  if (!is_live()) return;
  // Set before asking, so the rebuild that follows jumps to the bottom even if the player had
  // scrolled up.
  if (list_) list_->set_need_set_btm(true);
  server_get_recent_msg();
}

void part_normal::onChatRefresh(add_type in_add_type) {
  if (!is_live() || !list_) return;
  list_->make_items(in_add_type);
  check_show_arrow(true);
}

void part_normal::onChatAutoRefresh() {
  if (is_live()) server_get_recent_msg();
}

void part_normal::onChatRankingRefresh() {
  if (is_live() && list_) list_->refresh(nullptr);
}

void part_normal::onChatBlockRefresh() {
  if (!is_live() || !list_) return;
  // Blocking changes which stored messages pass the filter in make_items(), so the rows are
  // rebuilt without a request and the view goes to the bottom.
  list_->set_need_set_btm(true);
  list_->make_items(add_type::LAST);
}

void part_normal::onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first) {
  check_show_arrow(false);
  // Asks only while the rows above the first visible one number no more than in_last - in_first.
  // First 5 and last 12 give -2, so it asks; first 10 and last 17 give 3, so it does not.
  if (!in_is_move_to_first || !list_ || list_->data_count() < 1 || 2 * in_first - in_last > 0) return;
  const chat_info_ptr oldest = chat_info_mgr::instance().get_first_item(type::NORMAL);
  if (!oldest) return;
  connect().get_msg(type::NORMAL, oldest->time(), oldest->id(), chat_enum::SERVER_LOAD_COUNT_ONE_TIME, add_type::FIRST);
}

void part_normal::onArrowClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (list_) list_->set_btm();
  if (arrow_) arrow_->hide();
}

bool part_normal::server_get_recent_msg() {
  if (!list_) return false;
  const chat_info_ptr newest = chat_info_mgr::instance().get_last_item(type::NORMAL);
  if (!newest) return connect().get_msg(type::NORMAL, -1, -1, chat_enum::SERVER_LOAD_COUNT_ONE_TIME, add_type::LAST);
  return connect().get_msg(type::NORMAL, newest->time(), newest->id(), -1, add_type::LAST);
}

bool part_normal::check_show_arrow(bool in_is_new) {
  if (!arrow_) return false;
  // data_offset() is negated to count the rows above the view. With 20 rows and 8 items, an offset
  // of -12 gives 20 and hides the arrow; -5 gives 13 and shows it.
  if (!list_ || list_->data_count() < 1 || list_->is_at_btm() ||
      -list_->data_offset() + list_->num_items() >= list_->data_count()) {
    return arrow_->hide();
  }
  return arrow_->show(in_is_new);
}

}  // namespace ns_chat::manage::normal
