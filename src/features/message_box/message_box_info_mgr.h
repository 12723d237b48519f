// ns_message_box::message_box_info_mgr: what the player's mailbox holds as far as the game knows:
// the unread count the server last reported (-1 until it has) and the mails held. Plain
// process-wide manager, main thread only.
// least form: no mails are held yet, only the count the server reports (the mails come with the mailbox screen).
#pragma once

namespace ns_message_box {

class message_box_info_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_info_mgr";

  static message_box_info_mgr& instance();

  // Unknown unread count, no mails.
  void init() { alarm_count_ = -1; }

  // Unread mails the server reported; -1 until it has.
  int alarm_count() const { return alarm_count_; }
  // The count answer's value (a negative one reads as unknown); raises the count refresh.
  void set_alarm_count(int in_count);
  // Mails held.
  int count() const { return 0; }

 private:
  message_box_info_mgr() = default;

  int alarm_count_ = -1;
};

}  // namespace ns_message_box
