// ns_message_box::inven::item_data: one row of the mailbox list: the mail as it was listed.
#pragma once

#include <memory>

#include "src/features/message_box/message_box_info.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"

namespace ns_message_box::inven {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_message_box.inven.item_data";

  explicit item_data(std::shared_ptr<const message_box_info> in_info) : info_(std::move(in_info)) {}
  const std::shared_ptr<const ns_message_box::message_box_info>& mail() const { return info_; }

 private:
  std::shared_ptr<const ns_message_box::message_box_info> info_;
};

}  // namespace ns_message_box::inven
