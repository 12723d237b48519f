/*
 * Holds the mailbox's mails by number beside the waiting count. set_alarm_count and reset ask
 * message_box_mgr for refreshes, while add_item and remove_item change the state without raising
 * anything.
 */
#include "src/features/message_box/message_box_info_mgr.h"

#include "src/features/message_box/message_box_mgr.h"

namespace ns_message_box {

message_box_info_mgr& message_box_info_mgr::instance() {
  static message_box_info_mgr mgr;
  return mgr;
}

void message_box_info_mgr::set_alarm_count(int in_count) {
  alarm_count_ = in_count < 0 ? -1 : in_count;
  message_box_mgr::instance().dispatch_count_refresh();
}

bool message_box_info_mgr::add_item(int in_no, int in_type, int in_reward_type, int in_reward_index,
                                    std::int64_t in_reward_value) {
  if (!items_ || in_no < 0 || in_type < 0 || in_reward_type < 0 || in_reward_index < 0 || in_reward_value < 1)
    return false;
  if (items_->has_item(in_no)) return false;
  items_->add(in_no, std::make_shared<const message_box_info>(
                         in_no, in_type, static_cast<ns_reward::reward_enum::type>(in_reward_type), in_reward_index,
                         in_reward_value));
  // The count now follows the table and replaces the server's figure: a reported 7 becomes 1 once
  // the first mail of a list is added.
  alarm_count_ = items_->count();
  return true;
}

message_box_info_mgr::item_ptr message_box_info_mgr::get_item(int in_no) const {
  if (in_no < 0 || !items_) return nullptr;
  const item_ptr* found = items_->find(in_no);
  return found ? *found : nullptr;
}

bool message_box_info_mgr::remove_item(int in_no) {
  if (in_no < 0 || !items_ || !items_->remove(in_no)) return false;
  // Stops at 0 and leaves -1 alone, since a step from 0 to -1 would read as unknown.
  if (alarm_count_ > 0) --alarm_count_;
  return true;
}

bool message_box_info_mgr::reset() {
  if (!items_) return false;
  items_->reset();
  alarm_count_ = 0;
  message_box_mgr& mgr = message_box_mgr::instance();
  // Both refreshes arrive a frame later, so mails added within this frame are already there for
  // the listeners.
  mgr.dispatch_count_refresh();
  mgr.dispatch_refresh();
  return true;
}

}  // namespace ns_message_box
