// ns_chat::chat_block_info_mgr: the players whose chat messages this player hides (save kind
// CHAT_BLOCK, purely local: blocking tells no server), and the player's own chat ban in seconds
// as the server last reported it (-1 until it answers; not saved, not counted down). A change
// saves 0.2 s of unscaled time later, so a burst writes once; a reset writes at once. Lazy
// singleton, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "src/features/chat/chat_block_info.h"
#include "src/services/save/save_data_interface.h"

namespace ns_chat {

class chat_block_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_chat.chat_block_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.2f;
  using saved_data = chat_block_info_mgr_saved_data;
  using entry_ptr = std::shared_ptr<chat_block_info>;

  static chat_block_info_mgr& instance();

  // False for null or a uid already blocked; else blocks it, saves (delayed), tells the chat
  // and shows "BAN_SUCC_NOTICE".
  bool add_item(const entry_ptr& in_info);
  // False for an empty uid or one not blocked; else unblocks it, saves (delayed), tells the chat
  // and shows "BAN_OFF_NOTICE".
  bool remove_item(const std::string& in_uid);
  // The entry, null when absent or for an empty uid.
  entry_ptr get_item(const std::string& in_uid) const;
  bool is_exist(const std::string& in_uid) const;
  // The blocked uids in the order of blocking.
  const std::vector<std::string>& index_list() const { return items_.items.index_list(); }
  int count() const { return items_.count(); }

  int block_remain_time() const { return block_remain_time_; }
  void set_block_remain_time(int in_sec) { block_remain_time_ = in_sec; }
  // While banned (1 s or more): opens CHAT_BLOCK_ME with the seconds and answers whether it
  // opened; else false.
  bool check_block_me() const;

  // Nobody blocked, no ban reported, nothing saved (a new process's state).
  void init() {
    items_ = saved_data{};
    block_remain_time_ = -1;
  }

  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 private:
  chat_block_info_mgr() = default;

  saved_data items_;
  int block_remain_time_ = -1;
};

}  // namespace ns_chat
