#include "src/model/player/goods_log.h"

#include "src/services/net/game_connect_mgr.h"

bool goods_log::send(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_change, std::int64_t in_value,
                     const std::string& in_detail) {
  return game_connect_mgr::instance().goods_log(in_type, in_index, in_change, in_value, in_detail);
}
