/*
 * Stores one text per type and hands out copies, so a caller's string survives a later reset.
 */
#include "src/features/message_box/message_box_text_info_mgr.h"

namespace ns_message_box {

message_box_text_info_mgr& message_box_text_info_mgr::instance() {
  static message_box_text_info_mgr mgr;
  return mgr;
}

bool message_box_text_info_mgr::add_item(int in_type, const std::string& in_txt) {
  // The first text of a type stays until the cache is emptied; a second one is refused, not
  // written over it.
  if (in_type < 0 || in_txt.empty() || !items_ || items_->has_item(in_type)) return false;
  return items_->add(in_type, in_txt);
}

std::string message_box_text_info_mgr::get_text(int in_type) const {
  if (in_type < 0 || !items_) return std::string();
  const std::string* txt = items_->find(in_type);
  return txt ? *txt : std::string();
}

bool message_box_text_info_mgr::reset() {
  if (!items_) return false;
  return items_->reset();
}

}  // namespace ns_message_box
