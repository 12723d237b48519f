// ns_reward::reward_connect_mgr: the goods deductions the game server books for a player. The
// login's basic-info step asks for them (reward_sub_reserve_get); the answer's goods rows are taken
// from the wallet with the reason "reserve", the whole save is uploaded, and only once the server
// has answered an upload that holds the deducted wallet is it told to forget the rows
// (reward_sub_reserve_clean). Rows taken are kept in the local journal until the server forgot
// them, so a booking offered again after a stop in between is not taken twice. Lazy process-wide
// manager, main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ns_reward {

class reward_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_reward.reward_connect_mgr";
  static constexpr const char* REASON = "reserve";
  static constexpr const char* GET = "reward_sub_reserve_get_req";
  static constexpr const char* CLEAN = "reward_sub_reserve_clean_req";

  static reward_connect_mgr& instance();
  void init() {}

  // Counts one more outstanding basic-info request and queues the get request; whether it was
  // queued.
  bool reward_sub_reserve_get();
  // The get answer: counts the basic-info answer in (always), then takes the goods rows.
  void onRewardSubReserveGetAns(const std::vector<std::string>& in_items);
  // Queues the clean request; whether it was queued. Its success drops the journal.
  bool reward_sub_reserve_clean();

  // Rows were taken and the clean waits for the upload that holds them.
  bool is_clean_waiting() const { return is_clean_waiting_; }

  // Test fixtures: a new instance's state.
  void reset_for_test();

 private:
  reward_connect_mgr() = default;
  void onSaveToServerSucc();
  void wait_for_upload(std::uint64_t in_sent_before);
  void stop_waiting();

  bool is_clean_waiting_ = false;
  std::uint64_t upload_sent_before_ = 0;
};

}  // namespace ns_reward
