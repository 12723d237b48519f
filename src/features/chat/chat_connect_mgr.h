// ns_chat::chat_connect_mgr: the chat's four requests and their answers. Sending, reading and the
// rank tags go to the ranking and chat server; the player's own chat ban is asked of the game
// server. Every request is unique: a second of the same name is refused while one waits. A
// message goes as typed, with the player's token, so the server can tell who sent it. Plain
// manager, main thread only.
#pragma once

#include <string>
#include <vector>

#include "src/features/chat/chat_enum.h"
#include "src/features/chat/chat_info.h"
#include "src/features/chat/util_packet_retrieve.h"

namespace ns_chat {

class chat_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_connect_mgr";
  static constexpr const char* ADD = "chat_add_redis_req";
  static constexpr const char* GET = "chat_get_redis_req";
  static constexpr const char* RANKING_GET = "chat_ranking_get_redis_req";
  static constexpr const char* BLOCK_GET = "chat_block_get_req";

  // A read's answer: the result, the channel and add_type the server echoed (-1 when absent),
  // and where its rows begin.
  struct get_msg_answer {
    int result = -1;
    chat_enum::type type = chat_enum::type::NORMAL;
    chat_enum::add_type add_type = chat_enum::add_type::NONE;
    int row_index = 3;
    static get_msg_answer parse(const std::vector<std::string>& in_items);
  };
  // The ban answer: the result and the seconds of the ban (-1 when absent).
  struct block_get_answer {
    int result = -1;
    int remain_sec = -1;
    static block_get_answer parse(const std::vector<std::string>& in_items);
  };

  static chat_connect_mgr& instance();

  void init() { retrieve_ = util_packet_retrieve{}; }

  // Each true when queued. Refused: an empty text, a chat ban (the ban popup opens), no hero.
  bool add_msg(chat_enum::type in_type, const std::string& in_msg);
  bool get_msg(chat_enum::type in_type, int in_time, int in_id, int in_count, chat_enum::add_type in_add_type);
  // The senders of those messages without a cached tag; false when there is none to ask for.
  bool get_ranking(const std::vector<chat_info_ptr>& in_list);
  bool block_get();

  std::vector<chat_info_ptr> get_msg_retrieve(const std::vector<std::string>& in_items, int& io_index,
                                              chat_enum::type in_type, chat_enum::add_type in_add_type) const {
    return retrieve_.get_msg_retrieve(in_items, io_index, in_type, in_add_type);
  }
  bool get_ranking_retrieve(const std::vector<std::string>& in_items, int& io_index) const {
    return retrieve_.get_ranking_retrieve(in_items, io_index);
  }

  void onAddMsgRedisAns(const std::vector<std::string>* in_items);
  void onGetMsgRedisAns(const std::vector<std::string>* in_items);
  void onGetRankingRedisAns(const std::vector<std::string>* in_items);
  void onBlockGetAns(const std::vector<std::string>* in_items);

 private:
  chat_connect_mgr() = default;

  util_packet_retrieve retrieve_;
};

}  // namespace ns_chat
