// goods_log: the server's goods log request ("goods_log_req"), formed here and handed to the
// packet client. GOLD, CASH, STAT_POINT and SANTA_SLIME2 of reward type GOODS are never logged.
// The account id is the settings' uid and the database index the session's. Without an account id
// nothing is sent.
#pragma once

#include <cstdint>
#include <string>

#include "src/player/reward_enum.h"

class goods_log {
 public:
  static constexpr const char* TAG = "goods_log";
  static constexpr const char* REQUEST = "goods_log_req";

  static bool send(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_change, std::int64_t in_value,
                   const std::string& in_detail);
};
