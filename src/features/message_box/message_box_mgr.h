// ns_message_box::message_box_mgr: the mailbox's face to the rest of the game: taking one mail or
// all of them, opening the mailbox popup, and its three events (the held list changed, the count
// changed, texts arrived). The list and count refreshes wait one frame, so a burst within a frame
// is told once. Plain process-wide manager, main thread only.
#pragma once

#include "src/framework/core/event.h"

namespace ns_message_box {

class message_box_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_mgr";

  static message_box_mgr& instance();

  ns_custom::event<void()> event_refresh;
  ns_custom::event<void()> event_count_refresh;
  ns_custom::event<void()> event_text_refresh;

  // Sends a take of that held mail; false for a negative number, a mail not held or a take the
  // client refused.
  bool take(int in_no) const;
  // Sends one take of every held mail in list order; false when none is held.
  bool take_all() const;
  // Opens the mailbox popup (which checks the contents gate itself).
  bool show_manage() const;

  // One frame later, once per frame, when someone listens; false without a listener or a timer.
  bool dispatch_refresh() const;
  bool dispatch_count_refresh() const;
  // At once; false without a listener.
  bool dispatch_text_refresh() const { return event_text_refresh.raise(); }

 private:
  message_box_mgr() = default;
};

}  // namespace ns_message_box
