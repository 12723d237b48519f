// ns_chat::manage::normal::item_data: one row of the chat list: the message it shows.
#pragma once

#include <string>

#include "src/features/chat/chat_info.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"

namespace ns_chat::manage::normal {

// Wraps a shared pointer to the message, so rows rebuilt from the store refer to the same
// chat_info instead of copying it. The pointer may be null; uid() then gives an empty string, and
// callers of chat_info() must test it.
class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_chat.manage.normal.item_data";

  explicit item_data(ns_chat::chat_info_ptr in_info) : chat_info_(std::move(in_info)) {}
  const ns_chat::chat_info_ptr& chat_info() const { return chat_info_; }
  std::string uid() const { return chat_info_ ? chat_info_->uid() : std::string(); }

 private:
  ns_chat::chat_info_ptr chat_info_;
};

}  // namespace ns_chat::manage::normal
