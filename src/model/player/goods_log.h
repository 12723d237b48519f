// goods_log: the goods wallet's and stores' report of every change to the server's goods log,
// sent by game_connect_mgr ("goods_log_req"). GOLD, CASH, STAT_POINT and SANTA_SLIME2 of reward
// type GOODS are never logged; without an account id or a server address nothing is sent.
#pragma once

#include <cstdint>
#include <string>

#include "src/model/player/reward_enum.h"

class goods_log {
 public:
  static constexpr const char* TAG = "goods_log";
  static constexpr const char* REQUEST = "goods_log_req";

  static bool send(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_change, std::int64_t in_value,
                   const std::string& in_detail);
};
