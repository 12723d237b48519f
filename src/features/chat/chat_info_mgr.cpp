#include "src/features/chat/chat_info_mgr.h"

namespace ns_chat {

chat_info_mgr& chat_info_mgr::instance() {
  static chat_info_mgr mgr;
  return mgr;
}

bool chat_info_mgr::reset() {
  if (normal_list_) {
    normal_list_->clear();
  } else {
    init();
  }
  return true;
}

}  // namespace ns_chat
