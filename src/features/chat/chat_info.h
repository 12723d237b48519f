// ns_chat::chat_info: one chat message as the server sent it. Its time and id name it as the
// anchor of later reads.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace ns_chat {

class chat_info {
 public:
  static constexpr const char* TAG = "ns_chat.chat_info";

  chat_info() = default;
  chat_info(std::string in_uid, std::string in_name, std::string in_msg, int in_lv, int in_armor_index,
            int in_badge_index, int in_time, int in_id)
      : uid_(std::move(in_uid)),
        name_(std::move(in_name)),
        msg_(std::move(in_msg)),
        lv_(in_lv),
        armor_index_(in_armor_index),
        badge_index_(in_badge_index),
        time_(in_time),
        id_(in_id) {}

  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  const std::string& msg() const { return msg_; }
  int lv() const { return lv_; }
  int armor_index() const { return armor_index_; }
  int badge_index() const { return badge_index_; }
  int time() const { return time_; }
  int id() const { return id_; }

  // The same message: time, id, uid and text equal (the name, level and pictures are not compared).
  bool is_same(const chat_info* in_other) const {
    return in_other && time_ == in_other->time_ && id_ == in_other->id_ && uid_ == in_other->uid_ &&
           msg_ == in_other->msg_;
  }
  bool is_valid() const { return time_ >= 0 && id_ >= 0 && !uid_.empty() && !name_.empty() && !msg_.empty(); }

 private:
  std::string uid_;
  std::string name_;
  std::string msg_;
  int lv_ = -1;
  int armor_index_ = -1;
  int badge_index_ = -1;
  int time_ = -1;
  int id_ = -1;
};

using chat_info_ptr = std::shared_ptr<const chat_info>;

}  // namespace ns_chat
