/*
 * Turns one change of a reward or goods amount into a form of strings and passes it to the current
 * packet client, whose answer is returned. A missing type, a negative index, an exempt goods type
 * or an empty account id ends the call with false before anything is handed over.
 */
#include "src/player/goods_log.h"

#include "src/core/game/game_info_mgr.h"
#include "src/player/goods_enum.h"
#include "src/player/packet_client.h"

bool goods_log::send(ns_reward::reward_enum::type in_type, int in_index, std::int64_t in_change, std::int64_t in_value,
                     const std::string& in_detail) {
  using g = ns_goods::goods_enum::goods_type;
  if (in_type == ns_reward::reward_enum::type::NONE || in_index < 0) return false;
  if (in_type == ns_reward::reward_enum::type::GOODS) {
    // The index is read as a goods type only under GOODS, so the same number under another reward
    // type is still logged.
    const g goods = static_cast<g>(in_index);
    if (goods == g::GOLD || goods == g::CASH || goods == g::STAT_POINT || goods == g::SANTA_SLIME2) return false;
  }
  const std::string uid = uid_source() ? uid_source()() : game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  const std::string db_idx = db_index_source() ? db_index_source()() : std::string();
  // "value" carries the change and "result" in_value: a change of -50 with in_value 150 sends
  // "-50" and "150".
  return packet_client::current().send(REQUEST, {{"uid", uid},
                                                 {"type", std::to_string(static_cast<int>(in_type))},
                                                 {"idx", std::to_string(in_index)},
                                                 {"value", std::to_string(in_change)},
                                                 {"result", std::to_string(in_value)},
                                                 {"detail", in_detail.empty() ? std::string("-") : in_detail},
                                                 {"db_idx", db_idx}});
}
