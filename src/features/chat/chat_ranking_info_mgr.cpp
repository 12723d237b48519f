#include "src/features/chat/chat_ranking_info_mgr.h"

namespace ns_chat {

chat_ranking_info_mgr& chat_ranking_info_mgr::instance() {
  static chat_ranking_info_mgr mgr;
  return mgr;
}

bool chat_ranking_info_mgr::reset() {
  if (items_) {
    items_->reset();
  } else {
    init();
  }
  return true;
}

}  // namespace ns_chat
