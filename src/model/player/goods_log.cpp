/*
 * Drops four goods types and passes other changes to the connection manager, returning its answer.
 * The index is compared with goods types only under GOODS, so the same number under another reward
 * type is passed on.
 */
#include "src/model/player/goods_log.h"

#include "src/model/player/goods_enum.h"
#include "src/services/net/game_connect_mgr.h"

bool goods_log::send(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_change, std::int64_t in_value,
                     const std::string& in_detail) {
  using g = ns_goods::goods_enum::goods_type;
  if (in_type == ns_reward::reward_enum::type::GOODS) {
    const g goods = static_cast<g>(in_index);
    if (goods == g::GOLD || goods == g::CASH || goods == g::STAT_POINT || goods == g::SANTA_SLIME2) return false;
  }
  return game_connect_mgr::instance().goods_log(static_cast<int>(in_type), in_index, in_change, in_value, in_detail);
}
