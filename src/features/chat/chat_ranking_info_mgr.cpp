/*
 * Caches rank tags by uid so that a sender's tag is requested once and then updated in place.
 */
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

bool chat_ranking_info_mgr::add_item(const std::shared_ptr<chat_ranking_info>& in_tag) {
  if (!in_tag) return false;
  // Copies into the stored object instead of replacing it, so anyone holding that pointer sees the
  // new level and rank, and the uid keeps its place in the arrival order.
  if (auto known = get_item(in_tag->uid())) return known->clone(in_tag);
  return items_->add(in_tag->uid(), in_tag);
}

std::shared_ptr<chat_ranking_info> chat_ranking_info_mgr::get_item(const std::string& in_uid) const {
  if (in_uid.empty() || !items_) return nullptr;
  return items_->get_item(in_uid);
}

int chat_ranking_info_mgr::get_rank(const std::string& in_uid) const {
  auto tag = get_item(in_uid);
  return tag ? tag->rank() : -1;
}

std::vector<std::string> chat_ranking_info_mgr::index_list() const {
  if (!items_) return {};
  return items_->index_list();
}

}  // namespace ns_chat
