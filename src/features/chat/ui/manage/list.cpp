/*
 * Rebuilds the rows from the message store and decides where the view stands afterwards: at the
 * bottom, or at its former distance from it.
 */
#include "src/features/chat/ui/manage/list.h"

#include <cmath>

#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/chat_info_mgr.h"

namespace ns_chat::manage::normal {

bool list::is_at_btm() const { return std::fabs(scrollOffset - min_scroll_offset()) < 0.5f; }

bool list::make_items(chat_enum::add_type in_add_type) {
  if (!data_items()) return false;
  float distance = 0.0f;
  if (is_at_btm()) {
    need_set_btm_ = true;
  } else if (in_add_type == chat_enum::add_type::FIRST) {
    // Measured before RecycleAll() drops the rows. With a minimum of -500 and an offset of -200 it
    // is -300; if older rows move the minimum to -900, the offset becomes -600, still 300 from the
    // bottom.
    distance = min_scroll_offset() - scrollOffset;
  }
  RecycleAll();
  const chat_info_mgr::list* stored = chat_info_mgr::instance().normal_list().get();
  // Leaves need_set_btm_ as it is, so a pending jump waits for the first rebuild that has
  // messages.
  if (!stored || stored->empty()) {
    ViewUpdate(true);
    return false;
  }
  const chat_block_info_mgr& blocks = chat_block_info_mgr::instance();
  for (const chat_info_ptr& m : *stored) {
    if (!m || blocks.is_exist(m->uid())) continue;
    AddDataItem(std::make_shared<item_data>(m));
  }
  ViewUpdate(true);
  if (need_set_btm_) {
    need_set_btm_ = false;
    set_btm();
  } else if (in_add_type == chat_enum::add_type::FIRST && distance != 0.0f) {
    scrollOffset = min_scroll_offset() - distance;
    ViewUpdate(true);
  }
  return true;
}

bool list::set_btm() {
  StopScrolling();
  scrollOffset = min_scroll_offset();
  ViewUpdate(true);
  return true;
}

chat_info_ptr list::get_chat_info(int in_index) const {
  auto d = GetDataType(in_index);
  return d ? d->chat_info() : nullptr;
}

}  // namespace ns_chat::manage::normal
