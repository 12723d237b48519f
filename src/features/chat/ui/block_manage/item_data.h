// ns_chat::block_manage::item_data: one row of the block list: the blocked player's entry.
#pragma once

#include <memory>
#include <string>

#include "src/features/chat/chat_block_info.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"

namespace ns_chat::block_manage {

// Row data that shares ownership of the entry, so it stays readable after the block store lets go
// of it.
class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_chat.block_manage.item_data";

  explicit item_data(std::shared_ptr<const ns_chat::chat_block_info> in_info) : info_(std::move(in_info)) {}
  const std::shared_ptr<const ns_chat::chat_block_info>& chat_block_info() const { return info_; }
  // Empty without an entry. Returned by value, so the caller's uid does not depend on the entry
  // living on.
  std::string uid() const { return info_ ? info_->uid() : std::string(); }

 private:
  std::shared_ptr<const ns_chat::chat_block_info> info_;
};

}  // namespace ns_chat::block_manage
