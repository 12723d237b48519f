/*
 * Checks take requests against the held mails before passing them to message_box_connect_mgr, and
 * turns refresh requests into events through the game timer. Each of the two delayed events has
 * its own timer kind.
 */
#include "src/features/message_box/message_box_mgr.h"

#include <algorithm>
#include <vector>

#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/timer.h"

namespace ns_message_box {

namespace {

// The callback keeps a reference to the event, so the event must outlive the wait; those passed
// here are members of the static manager. Without a listener at the time of the call no timer is
// started.
bool raise_next_frame(const ns_custom::event<void()>& in_event, ns_timer::timer_enum::type in_kind) {
  if (in_event.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  return t->start(
      in_kind, 1, [&in_event](const obj_list&) { in_event.raise(); }, nullptr, true);
}

}  // namespace

message_box_mgr& message_box_mgr::instance() {
  static message_box_mgr mgr;
  return mgr;
}

bool message_box_mgr::take(int in_no) const {
  if (in_no < 0 || !message_box_info_mgr::instance().get_item(in_no)) return false;
  return message_box_connect_mgr::instance().take({in_no});
}

bool message_box_mgr::take_all() const {
  const message_box_info_mgr& box = message_box_info_mgr::instance();
  if (box.count() < 1) return false;
  std::vector<int> numbers;
  for (int no : box.index_list()) {
    // Keeps a number out of the request if its mail is gone or it is already in.
    if (no < 0 || !box.get_item(no) || std::find(numbers.begin(), numbers.end(), no) != numbers.end()) continue;
    numbers.push_back(no);
  }
  if (numbers.empty()) return false;
  // All numbers go in one request, because the connect manager remembers a single take at a time.
  return message_box_connect_mgr::instance().take(numbers);
}

bool message_box_mgr::show_manage() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::MESSAGE_BOX_MANAGE, nullptr);
}

bool message_box_mgr::dispatch_refresh() const {
  return raise_next_frame(event_refresh, ns_timer::timer_enum::type::DELAY_REFRESH_MESSAGE_BOX);
}

bool message_box_mgr::dispatch_count_refresh() const {
  return raise_next_frame(event_count_refresh, ns_timer::timer_enum::type::DELAY_REFRESH_MESSAGE_BOX_COUNT);
}

}  // namespace ns_message_box
