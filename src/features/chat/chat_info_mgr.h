// ns_chat::chat_info_mgr: the stored public-channel messages in display order, oldest first. Older
// pages go in at the front, newer rows at the end; past MAX_STORED messages the oldest leave, so
// a long session keeps the newest ones and every rebuild of the list stays bounded. Not saved;
// only a relogin with reset (and init) clears it. Plain manager, main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/features/chat/chat_enum.h"
#include "src/features/chat/chat_info.h"

namespace ns_chat {

class chat_info_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_info_mgr";
  using list = std::vector<chat_info_ptr>;

  static chat_info_mgr& instance();

  // A new empty message list.
  void init() { normal_list_ = std::make_shared<list>(); }
  // Empties the message list; true.
  bool reset();
  // Empties that list; false for null.
  static bool reset_list(list* io_list);

  // For NORMAL: add_item_internal on the stored list; false for any other channel.
  bool add_item(chat_enum::type in_type, const list& in_rows, chat_enum::add_type in_add_type, bool in_need_refresh);
  // False for a null list or no rows, and for an add_type other than FIRST or LAST (nothing
  // stored); else the rows go in in their order (FIRST at the front, LAST at the end), the
  // oldest beyond MAX_STORED leave, and with in_need_refresh the chat page hears it a frame later.
  static bool add_item_internal(list* io_list, const list& in_rows, chat_enum::add_type in_add_type,
                                bool in_need_refresh);
  bool is_exist_item(chat_enum::type in_type, const chat_info& in_item) const;
  static bool is_exist_item_internal(const list* in_list, const chat_info& in_item);
  static int get_count(const list* in_list) { return in_list ? static_cast<int>(in_list->size()) : 0; }

  // The stored list for NORMAL, null for another channel.
  list* get_list(chat_enum::type in_type) const;
  // The oldest / newest stored message of NORMAL; null when empty or for another channel.
  chat_info_ptr get_first_item(chat_enum::type in_type) const;
  chat_info_ptr get_last_item(chat_enum::type in_type) const;

  const std::shared_ptr<list>& normal_list() const { return normal_list_; }
  int normal_count() const { return get_count(normal_list_.get()); }

 private:
  chat_info_mgr() { init(); }

  std::shared_ptr<list> normal_list_;
};

}  // namespace ns_chat
