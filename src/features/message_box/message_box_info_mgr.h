// ns_message_box::message_box_info_mgr: what the player's mailbox holds as far as the game knows:
// the waiting count the server last reported (-1 until it has) and the mails of the last list, in
// the server's order. Plain process-wide manager, main thread only; nothing of it is saved.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/features/message_box/message_box_info.h"
#include "src/framework/core/data_struct.h"

namespace ns_message_box {

class message_box_info_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_info_mgr";
  using item_ptr = std::shared_ptr<const message_box_info>;
  using table = data_struct<int, item_ptr>;

  static message_box_info_mgr& instance();

  // Unknown waiting count, no mails.
  void init() {
    alarm_count_ = -1;
    items_ = std::make_unique<table>();
  }

  // Waiting mails the server reported; -1 until it has.
  int alarm_count() const { return alarm_count_; }
  // The count answer's value (a negative one reads as unknown); raises the count refresh.
  void set_alarm_count(int in_count);

  // Appends a mail and sets the waiting count to the mails held. Refused: a negative number or
  // text type, no reward type, a negative reward index, an amount below 1, a number held already.
  bool add_item(int in_no, int in_type, int in_reward_type, int in_reward_index, std::int64_t in_reward_value);
  // The mail; null for a negative number or one not held.
  item_ptr get_item(int in_no) const;
  // Drops a held mail and lowers the waiting count by one.
  bool remove_item(int in_no);
  // No mails, a waiting count of 0, and both refreshes asked for.
  bool reset();

  // Mails held.
  int count() const { return items_ ? items_->count() : -1; }
  // Their numbers in list order.
  const std::vector<int>& index_list() const { return items_->index_list(); }

 private:
  message_box_info_mgr() { init(); }

  int alarm_count_ = -1;
  std::unique_ptr<table> items_;
};

}  // namespace ns_message_box
