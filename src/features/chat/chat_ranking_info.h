// ns_chat::chat_ranking_info: the rank tag shown beside a sender's name (stage level and place).
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace ns_chat {

class chat_ranking_info {
 public:
  static constexpr const char* TAG = "ns_chat.chat_ranking_info";

  chat_ranking_info() = default;
  chat_ranking_info(std::string in_uid, int in_lv, int in_rank) : uid_(std::move(in_uid)), lv_(in_lv), rank_(in_rank) {}

  const std::string& uid() const { return uid_; }
  int lv() const { return lv_; }
  int rank() const { return rank_; }
  // Copies lv and rank; false for a null source.
  bool clone(const std::shared_ptr<chat_ranking_info>& in_src) {
    if (!in_src) return false;
    lv_ = in_src->lv_;
    rank_ = in_src->rank_;
    return true;
  }

 private:
  std::string uid_;
  int lv_ = -1;
  int rank_ = -1;
};

}  // namespace ns_chat
