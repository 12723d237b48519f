// ns_chat::chat_mgr: the chat's central object. It carries the chat's events between the
// requests, the block store, the chat popup, the ticker and the profile card; runs the ticker's
// polling timer (10 s, 3 s while the newest message keeps changing); defers the list's refresh
// by a frame; opens the chat popups; and formats the rank tag beside a sender's name. The
// ticker's on/off switch lives here for the process. Plain manager, main thread only.
#pragma once

#include <string>
#include <vector>

#include "src/features/chat/chat_enum.h"
#include "src/features/chat/chat_info.h"
#include "src/framework/core/event.h"

namespace ns_chat {

class chat_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_mgr";
  // The ticker's poll interval, and the quicker one while new messages come.
  static constexpr float AUTO_REFRESH_SEC = 10.0f;
  static constexpr float AUTO_REFRESH_FAST_SEC = 3.0f;

  static chat_mgr& instance();

  // The player pressed send with a non-empty text: the chat page sends it.
  ns_custom::event<void(const std::string&)> event_send;
  // The server took the player's message.
  ns_custom::event<void()> event_add;
  // One frame after new rows were stored, with how they joined.
  ns_custom::event<void(chat_enum::add_type)> event_refresh;
  // Every 3 s while the chat popup is open.
  ns_custom::event<void()> event_auto_refresh;
  // Rank tags arrived.
  ns_custom::event<void()> event_ranking_refresh;
  // A ticker poll brought a message to show.
  ns_custom::event<void(const chat_info_ptr&)> event_brief_refresh;
  // The block list changed.
  ns_custom::event<void()> event_block_refresh;
  // The chat popup opened (false) or closed (true).
  ns_custom::event<void(bool)> event_brief_visible;

  // Each false when nobody listens.
  bool dispatch_send(const std::string& in_msg) const { return !in_msg.empty() && event_send.raise(in_msg); }
  bool dispatch_add() const { return event_add.raise(); }
  // One frame later (a pending one is replaced, so a frame's batches are told once, with the
  // last add_type); false without a listener or a timer.
  bool dispatch_refresh(chat_enum::add_type in_add_type) const;
  bool dispatch_auto_refresh() const { return event_auto_refresh.raise(); }
  bool dispatch_ranking_refresh() const { return event_ranking_refresh.raise(); }
  // The newest message of a poll whose sender is not blocked; false when there is none.
  bool dispatch_brief_refresh(const std::vector<chat_info_ptr>& in_list) const;
  bool dispatch_brief_refresh(const chat_info_ptr& in_info) const {
    return in_info && event_brief_refresh.raise(in_info);
  }
  bool dispatch_block_refresh() const { return event_block_refresh.raise(); }
  bool dispatch_brief_visible(bool in_is_visible) const { return event_brief_visible.raise(in_is_visible); }

  void init() {}
  // Opens CHAT_MANAGE on that tab; the popup manager's answer.
  bool show_manage(chat_enum::type in_type) const;
  bool show_block_manage() const;
  // "{stage level} {rank}" of the sender's cached tag; "" without one.
  std::string str_rank(const std::string& in_uid) const;

  // While the ticker is on: a poll at once (in_is_direct), else the next poll in 10 s, or 3 s
  // when in_is_fast (replacing the pending one). False while the ticker is off.
  bool start_auto_refresh_timer(bool in_is_direct, bool in_is_fast);
  // One ticker poll: the next one is set for 10 s first, then the newest five are asked for.
  void onAutoRefreshTimerComplete();
  // Removes the pending CHAT_AUTO_REFRESH timers; unless pausing also switches the ticker off.
  // True when a timer was removed.
  bool stop_auto_refresh_timer(bool in_is_pause);

  // While false the ticker is off. True at creation; not saved.
  bool use_auto_refresh_timer() const { return use_auto_refresh_timer_; }
  void set_use_auto_refresh_timer(bool in_value) { use_auto_refresh_timer_ = in_value; }

 private:
  chat_mgr() = default;

  bool use_auto_refresh_timer_ = true;
};

}  // namespace ns_chat
