// ns_chat::chat_block_info: one player whose chat messages this player hides, as they were when
// blocked (nickname, and the armour that draws the row's picture); and the record of save kind
// CHAT_BLOCK: the blocked players keyed by uid in the order of blocking. The member names are the
// stored form.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "engine/nrbf/field.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_chat {

struct chat_block_info {
  std::string uid_;
  std::string name_;
  std::int32_t armor_index_ = -1;

  chat_block_info() = default;
  chat_block_info(std::string in_uid, std::string in_name, int in_armor_index)
      : uid_(std::move(in_uid)), name_(std::move(in_name)), armor_index_(in_armor_index) {}

  const std::string& uid() const { return uid_; }
  const std::string& name() const { return name_; }
  int armor_index() const { return armor_index_; }

  static constexpr const char* nrbf_name = "ns_chat.chat_block_info";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("uid_", &chat_block_info::uid_),
                           engine::nrbf::field("name_", &chat_block_info::name_),
                           engine::nrbf::field("armor_index_", &chat_block_info::armor_index_));
  }
};

inline constexpr char chat_block_info_mgr_saved_data_name[] = "ns_chat.chat_block_info_mgr+saved_data";
using chat_block_info_mgr_saved_data = saved_items<chat_block_info, chat_block_info_mgr_saved_data_name, std::string>;

}  // namespace ns_chat

// The record's codecs are built once, in chat_block_info_mgr.cpp.
extern template struct serializer::record<ns_chat::chat_block_info_mgr_saved_data>;
