// ns_reward::reward_sub_reserve_journal: the local record of the server-booked deductions this
// device has taken from the wallet, so that a booking offered again (the app stopped before the
// upload that holds the deducted wallet, or before the server forgot the booking) is not taken
// twice. The rows about to be applied are written, with the wallet's bytes from just before, ahead
// of the wallet itself: on the next pass a wallet that differs from those bytes has taken them.
// One small file next to the save files, "reward_sub_reserve.dat", replaced whole (a kill leaves
// the old or the new one). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ns_reward {

class reward_sub_reserve_journal {
 public:
  static constexpr const char* TAG = "ns_reward.reward_sub_reserve_journal";
  static constexpr const char* FILE_NAME = "reward_sub_reserve.dat";

  struct row {
    int reward_type = -1;
    int goods_type = -1;
    std::int64_t amount = -1;
    bool operator==(const row&) const = default;
  };
  struct entry {
    std::string uid;
    std::vector<row> applied;  // taken from the wallet, the server not yet told to forget them
    std::vector<row> pending;  // being taken when the entry was written
    std::vector<std::uint8_t> wallet_before;  // the wallet's bytes before the pending rows
  };

  static std::string path();
  // The entry on disk; none without a file or for one that does not read.
  static std::optional<entry> read();
  // Replaces the file, flushed before the call returns; false when it could not be written.
  static bool write(const entry& in_entry);
  static void remove();
};

}  // namespace ns_reward
