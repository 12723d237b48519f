// ns_message_box::message_box_mgr: the mailbox's events: the unread count changed, the mails held
// changed. The options button's red dot listens to both. Plain process-wide manager, main thread
// only.
// least form: no mailbox screen, mail list or taking of mail (they come with the mailbox).
#pragma once

#include "src/framework/core/event.h"

namespace ns_message_box {

class message_box_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_mgr";

  static message_box_mgr& instance();

  ns_custom::event<void()> event_count_refresh;
  ns_custom::event<void()> event_refresh;
  bool dispatch_count_refresh() const { return event_count_refresh.raise(); }
  bool dispatch_refresh() const { return event_refresh.raise(); }

 private:
  message_box_mgr() = default;
};

}  // namespace ns_message_box
