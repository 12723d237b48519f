// ns_chat::chat_ranking_info_mgr: the rank tags seen so far, by uid in arrival order. Not saved;
// only a relogin with reset (and init) clears it. Plain manager, main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/features/chat/chat_ranking_info.h"

namespace ns_chat {

class chat_ranking_info_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_ranking_info_mgr";
  using table = data_struct<std::string, std::shared_ptr<chat_ranking_info>>;

  static chat_ranking_info_mgr& instance();

  void init() { items_ = std::make_unique<table>(); }
  // Empties the store; true.
  bool reset();

  table* items() const { return items_.get(); }

  // False for null; a known uid takes the tag's lv and rank, a new one is added; true.
  bool add_item(const std::shared_ptr<chat_ranking_info>& in_tag);
  // The tag, null when absent or for an empty uid.
  std::shared_ptr<chat_ranking_info> get_item(const std::string& in_uid) const;
  // The tag's rank, -1 when absent.
  int get_rank(const std::string& in_uid) const;
  // The uids in arrival order.
  std::vector<std::string> index_list() const;

 private:
  chat_ranking_info_mgr() { init(); }

  std::unique_ptr<table> items_;
};

}  // namespace ns_chat
