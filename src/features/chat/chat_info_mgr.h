// ns_chat::chat_info_mgr: the stored public-channel messages, oldest first. Not saved; only a
// relogin with reset (and init) clears it. Plain manager, main thread only.
#pragma once

#include <memory>
#include <vector>

namespace ns_chat {

class chat_info;

class chat_info_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_info_mgr";

  static chat_info_mgr& instance();

  // A new empty message list.
  void init() { normal_list_ = std::make_shared<std::vector<std::shared_ptr<chat_info>>>(); }
  // Empties the message list; true.
  bool reset();

  const std::shared_ptr<std::vector<std::shared_ptr<chat_info>>>& normal_list() const { return normal_list_; }

 private:
  chat_info_mgr() { init(); }

  std::shared_ptr<std::vector<std::shared_ptr<chat_info>>> normal_list_;
};

}  // namespace ns_chat
