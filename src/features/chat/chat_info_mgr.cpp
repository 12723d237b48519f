/*
 * Holds the public channel's messages in one vector of shared pointers and adds to, trims and
 * searches it. Additions pass through add_item_internal, which trims before it schedules the
 * refresh, so listeners find the finished list. It does not look for duplicates; is_exist_item is
 * the separate check for that. Null entries are tolerated and skipped by the searches.
 */
#include "src/features/chat/chat_info_mgr.h"

#include "src/features/chat/chat_mgr.h"

namespace ns_chat {

chat_info_mgr& chat_info_mgr::instance() {
  static chat_info_mgr mgr;
  return mgr;
}

bool chat_info_mgr::reset() {
  if (normal_list_) {
    // Clearing in place keeps the same vector, so pointers from get_list and copies of normal_list
    // stay attached to the live store. init would put a new vector in its place.
    normal_list_->clear();
  } else {
    init();
  }
  return true;
}

bool chat_info_mgr::reset_list(list* io_list) {
  if (!io_list) return false;
  io_list->clear();
  return true;
}

bool chat_info_mgr::add_item(chat_enum::type in_type, const list& in_rows, chat_enum::add_type in_add_type,
                             bool in_need_refresh) {
  if (in_type != chat_enum::type::NORMAL) return false;
  return add_item_internal(normal_list_.get(), in_rows, in_add_type, in_need_refresh);
}

bool chat_info_mgr::add_item_internal(list* io_list, const list& in_rows, chat_enum::add_type in_add_type,
                                      bool in_need_refresh) {
  if (!io_list || in_rows.empty()) return false;
  if (in_add_type == chat_enum::add_type::LAST) {
    io_list->insert(io_list->end(), in_rows.begin(), in_rows.end());
  } else if (in_add_type == chat_enum::add_type::FIRST) {
    // The range keeps its own order, so rows must come oldest first: page 1, 2 put before 3, 4
    // gives 1, 2, 3, 4.
    io_list->insert(io_list->begin(), in_rows.begin(), in_rows.end());
  } else {
    return false;
  }
  const auto cap = static_cast<std::size_t>(chat_enum::MAX_STORED);
  // Trims from the front, where the oldest are. With 495 stored and 20 appended the size is 515,
  // so the first 15 leave. The trim follows a FIRST insert too, and then it takes from the rows
  // just added.
  if (io_list->size() > cap) io_list->erase(io_list->begin(), io_list->begin() + static_cast<std::ptrdiff_t>(io_list->size() - cap));
  if (in_need_refresh) chat_mgr::instance().dispatch_refresh(in_add_type);
  return true;
}

bool chat_info_mgr::is_exist_item(chat_enum::type in_type, const chat_info& in_item) const {
  return in_type == chat_enum::type::NORMAL && is_exist_item_internal(normal_list_.get(), in_item);
}

bool chat_info_mgr::is_exist_item_internal(const list* in_list, const chat_info& in_item) {
  if (!in_list) return false;
  for (const chat_info_ptr& stored : *in_list) {
    if (stored && stored->is_same(&in_item)) return true;
  }
  return false;
}

chat_info_mgr::list* chat_info_mgr::get_list(chat_enum::type in_type) const {
  return in_type == chat_enum::type::NORMAL ? normal_list_.get() : nullptr;
}

chat_info_ptr chat_info_mgr::get_first_item(chat_enum::type in_type) const {
  const list* l = get_list(in_type);
  if (!l) return nullptr;
  for (const chat_info_ptr& m : *l) {
    if (m) return m;
  }
  return nullptr;
}

chat_info_ptr chat_info_mgr::get_last_item(chat_enum::type in_type) const {
  const list* l = get_list(in_type);
  if (!l) return nullptr;
  for (auto it = l->rbegin(); it != l->rend(); ++it) {
    if (*it) return *it;
  }
  return nullptr;
}

}  // namespace ns_chat
