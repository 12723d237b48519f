// ns_message_box::message_box_info: one mail of the mailbox: the server's number for it, its text
// type (the key of its text in the text cache) and its one reward. A value held by the mailbox's
// list; never saved.
#pragma once

#include <cstdint>

#include "src/model/player/reward_data.h"

namespace ns_message_box {

class message_box_info {
 public:
  message_box_info(int in_no, int in_type, ns_reward::reward_enum::type in_reward_type, int in_reward_index,
                   std::int64_t in_reward_value)
      : no_(in_no), type_(in_type), reward_(in_reward_type, in_reward_index, in_reward_value) {}

  int no() const { return no_; }
  int type() const { return type_; }
  const ns_reward::reward_data& reward_data() const { return reward_; }
  ns_reward::reward_enum::type reward_type() const { return reward_.type(); }
  int reward_index() const { return reward_.index(); }
  std::int64_t reward_value() const { return reward_.value(); }

 private:
  int no_ = -1;
  int type_ = -1;
  ns_reward::reward_data reward_;
};

}  // namespace ns_message_box
