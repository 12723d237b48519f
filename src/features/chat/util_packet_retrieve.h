// ns_chat::util_packet_retrieve: reads the chat's answer rows. A message row is one answer item of
// eight values joined by "," (uid, name, msg, lv, armor_index, badge_index, time, id); a row with
// another number of parts, an empty uid, name or text, or a missing or negative time or id is
// skipped, and empty or non-numeric lv, armour and badge read as -1. Rank rows are three items
// (uid, stage level, place), kept when both numbers are positive. Stateless.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/chat/chat_enum.h"
#include "src/features/chat/chat_info.h"
#include "src/features/chat/chat_ranking_info.h"

namespace ns_chat {

class util_packet_retrieve {
 public:
  static constexpr const char* TAG = "ns_chat.util_packet_retrieve";
  static constexpr int MSG_PARTS = 8;
  static constexpr int RANK_ROW = 3;

  // One message row, null when it is skipped.
  static chat_info_ptr parse_msg_row(const std::string& in_row);
  // The rows after in_index (one item each, up to "end"). For NORMAL and an add_type other than
  // BRIEF a row already stored is skipped and the accepted rows are stored; the accepted rows in
  // answer order (empty when none).
  std::vector<chat_info_ptr> get_msg_retrieve(const std::vector<std::string>& in_items, int& io_index,
                                              chat_enum::type in_type, chat_enum::add_type in_add_type) const;
  // The rank rows after in_index into the tag cache; false when none was kept.
  bool get_ranking_retrieve(const std::vector<std::string>& in_items, int& io_index) const;
};

}  // namespace ns_chat
