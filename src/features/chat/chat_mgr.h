// ns_chat::chat_mgr: the chat's central object: it holds the ticker's automatic-refresh
// switch and stops its polling timer, which scene changes ask for. Plain manager, main thread only.
// least form: no events, popups or polling (they come with the chat feature itself).
#pragma once

namespace ns_chat {

class chat_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_mgr";

  static chat_mgr& instance();

  // While false the ticker is off. True at creation; not saved.
  bool use_auto_refresh_timer() const { return use_auto_refresh_timer_; }
  void set_use_auto_refresh_timer(bool in_value) { use_auto_refresh_timer_ = in_value; }

  // Removes the pending CHAT_AUTO_REFRESH timers; unless pausing also switches the automatic
  // refresh off. True when a timer was removed.
  bool stop_auto_refresh_timer(bool in_is_pause);

 private:
  chat_mgr() = default;

  bool use_auto_refresh_timer_ = true;
};

}  // namespace ns_chat
